#pragma once
// The About pages: a text file shown page by page over the menu's cover.

#include <string>

// Shows the file at `path` (relative to the working directory), 27 lines a
// page, turning the page on each click; a missing file shows nothing.
int showReadme(const std::string& path);
