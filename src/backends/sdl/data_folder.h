#pragma once

#include <filesystem>

namespace sdl {

// The per-user folder for saved games and settings, made if missing
// (under Linux $XDG_DATA_HOME/crossword, else ~/.local/share/crossword).
// Empty when the system gives none.
std::filesystem::path data_folder();

}  // namespace sdl
