#pragma once

#include <filesystem>

#include "backends/sdl/font_cache.h"

namespace sdl {

// An installed game keeps its read-only files in <prefix>/share/crossword,
// beside the <prefix>/bin that holds the program, wherever the prefix is.
// Empty when that folder is missing, as for a program run from its build
// folder.
std::filesystem::path installed_data_dir(const std::filesystem::path& program_dir);

// The faces in an installed data folder, else the ones the build found.
FontFiles font_files_in(const std::filesystem::path& data_dir, FontFiles fallback);

// The folder of the running program, as the system tells it.
std::filesystem::path program_dir();

}  // namespace sdl
