// The floor for the game's memory: an empty SDL window of the game's size,
// with SDL_ttf and the game's font open. With --renderer it also draws, by
// the renderer the game would choose, a line of text each frame. Compare
// the peaks under the same display:
//   CROSSWORD_MAX_FRAMES=3 /usr/bin/time -v build/release/bench/empty_window
//   CROSSWORD_MAX_FRAMES=3 /usr/bin/time -v build/release/crossword
// With --frames N it is the reference frame of make bench-window: it draws
// and presents N frames as fast as it can, as --renderer does, and prints
// the milliseconds of one.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "backends/sdl/font_cache.h"
#include "backends/sdl/renderer_choice.h"

int main(int argc, char** argv) {
    long timed =
        argc > 2 && std::string_view(argv[1]) == "--frames" ? std::strtol(argv[2], nullptr, 10) : 0;
    bool draw = timed > 0 || (argc > 1 && std::string_view(argv[1]) == "--renderer");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    TTF_Font* font = TTF_OpenFont(sdl::default_font_files().regular.c_str(), 24);
    SDL_Renderer* renderer =
        window && draw ? sdl::create_renderer(window, sdl::RendererKind::Automatic) : nullptr;
    if (!window || !font || (draw && !renderer)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* text = nullptr;
    SDL_Rect where{20, 20, 0, 0};
    if (renderer) {
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Кроссворд", SDL_Color{0, 0, 0, 255});
        if (line) {
            text = SDL_CreateTextureFromSurface(renderer, line);
            where.w = line->w;
            where.h = line->h;
            SDL_FreeSurface(line);
        }
    }
    auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 238, 241, 246, 255);
        SDL_RenderClear(renderer);
        if (text) SDL_RenderCopy(renderer, text, nullptr, &where);
        SDL_RenderPresent(renderer);
    };
    if (timed > 0) {
        frame();
        auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < timed; ++i)
            frame();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%.4f\n", took.count() / static_cast<double>(timed));
    }
    const char* env = timed > 0 ? "1" : std::getenv("CROSSWORD_MAX_FRAMES");
    long frames = env ? std::strtol(env, nullptr, 10) : 0;
    bool running = true;
    for (long shown = 0; running && (frames <= 0 || shown < frames); ++shown) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 238, 241, 246, 255);
            SDL_RenderClear(renderer);
            if (text) SDL_RenderCopy(renderer, text, nullptr, &where);
            SDL_RenderPresent(renderer);
        }
        SDL_Delay(16);
    }
    if (text) SDL_DestroyTexture(text);
    if (renderer) SDL_DestroyRenderer(renderer);
    TTF_CloseFont(font);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
