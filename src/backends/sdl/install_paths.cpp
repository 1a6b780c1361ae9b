/*
 * Finds the installed data folder from the program's own folder and picks fonts out of it,
 * answering with an empty path or the given fallback where something is missing.
 */
#include "backends/sdl/install_paths.h"

#include <SDL.h>

#include <system_error>

namespace sdl {

namespace fs = std::filesystem;

fs::path installed_data_dir(const fs::path& program_dir) {
    if (program_dir.empty()) return {};
    // Works on the path's text alone: /usr/bin/ gives /usr/share/crossword.
    fs::path dir = (program_dir / ".." / "share" / "crossword").lexically_normal();
    std::error_code ec;
    return fs::is_directory(dir, ec) ? dir : fs::path{};
}

FontFiles font_files_in(const fs::path& data_dir, FontFiles fallback) {
    if (data_dir.empty()) return fallback;
    std::error_code ec;
    // Each face falls back on its own.
    auto pick = [&](const char* name, std::string& out) {
        fs::path p = data_dir / "fonts" / name;
        if (fs::exists(p, ec)) out = p.string();
    };
    pick("DejaVuSans.ttf", fallback.regular);
    pick("DejaVuSans-Bold.ttf", fallback.bold);
    return fallback;
}

fs::path program_dir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path out(base);
    SDL_free(base);
    return out;
}

}  // namespace sdl
