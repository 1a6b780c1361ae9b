#include "backends/sdl/data_folder.h"

#include <SDL.h>

#include <cstdio>

namespace sdl {

std::filesystem::path data_folder(const std::string& app_name) {
    // No organisation folder: the app's own folder sits right in the user's
    // data directory.
    char* path = SDL_GetPrefPath("", app_name.c_str());
    if (!path) {
        std::fprintf(stderr, "No data folder: %s\n", SDL_GetError());
        return {};
    }
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

}  // namespace sdl
