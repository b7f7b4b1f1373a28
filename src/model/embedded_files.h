#pragma once
#include <cstddef>

namespace velmaran {

// One file baked into the program by the build.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The build's table of every baked file, ending with a null entry.
const EmbeddedFile* embeddedFiles();
std::size_t embeddedFileCount();

}  // namespace velmaran
