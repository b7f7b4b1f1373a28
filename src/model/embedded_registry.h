#pragma once
// Registers baked files under their own names so that "incbin::" + name
// opens them.

#include <cstddef>
#include <string>
#include <vector>

#include "model/embedded_files.h"

// Looks each name up in table (ended by a null name) and registers its bytes.
// A name the table lacks is skipped with a line on stderr. A name registered
// before keeps its first bytes. Returns how many names were missing.
int registerEmbeddedFiles(const std::vector<std::string>& names,
                          const velmaran::EmbeddedFile* table);
// The same with the build's table.
int registerEmbeddedFiles(const std::vector<std::string>& names);

// The files the types module registers, in its order (one name twice).
const std::vector<std::string>& typesModuleEmbeddedNames();
