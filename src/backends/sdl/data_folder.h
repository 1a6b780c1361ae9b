#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// The per-user folder of an app for its saved files, made if missing (under
// Linux $XDG_DATA_HOME/APP_NAME, else ~/.local/share/APP_NAME). Empty when
// the system gives none.
std::filesystem::path data_folder(const std::string& app_name);

}  // namespace sdl
