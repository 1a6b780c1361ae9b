// The game in a browser page: the web backend's canvas, loop and platform,
// driven by the page's events (see web/index.html).
#include <emscripten/emscripten.h>

#include <deque>
#include <string>
#include <vector>

#include "app/dump.h"
#include "app/options.h"
#include "backends/web/web_byte_store.h"
#include "backends/web/web_canvas.h"
#include "backends/web/web_js.h"
#include "backends/web/web_loop.h"
#include "backends/web/web_platform.h"
#include "game/game.h"
#include "game/screen_id.h"
#include "game/spoken_screen.h"

namespace {

// Everything of one game in the page. It lives as long as the page: the
// page's event handlers hold its address.
struct WebGame {
    explicit WebGame(const app::Options& o)
        : storage(store),
          app(platform, storage),
          game(app, game::Catalogue(), app::ad_settings(o), &sounds),
          loop(app, canvas) {
        // The page's live region follows the screen, told only of changes.
        loop.after_show = [this] {
            std::string now = game::spoken_screen(app);
            if (now == spoken) return;
            spoken = std::move(now);
            cw_announce(spoken.data(), static_cast<int>(spoken.size()));
        };
    }
    // The packed catalogue and word lists, once the page has handed them
    // over, and the puzzles handed over one by one before that; the game
    // reads them in place (a deque never moves what it holds).
    std::string data;
    std::deque<std::string> puzzle_parts;
    web::WebPlatform platform;
    web::WebByteStore store;
    engine::Storage storage;
    // Made once the page is past its first frame (web_make_sounds), or by
    // the first sound asked for before that.
    game::SoundBank sounds{game::SoundBank::SAMPLE_RATE, game::SoundBank::Making::Later};
    engine::App app;
    game::Game game;
    web::WebCanvas canvas;
    web::WebLoop loop;
    std::string dump;
    std::string spoken;
};

}  // namespace

extern "C" {

// At each touch or key: browsers start sound only after one.
EMSCRIPTEN_KEEPALIVE void web_start_audio() {
    cw_start_audio();
}

EMSCRIPTEN_KEEPALIVE void web_make_sounds(WebGame* g) {
    g->sounds.make();
}

EMSCRIPTEN_KEEPALIVE void web_start(WebGame* g) {
    g->loop.start();
}

EMSCRIPTEN_KEEPALIVE void web_animation_frame(web::WebLoop* loop, double now_ms) {
    loop->animation_frame(now_ms);
}

EMSCRIPTEN_KEEPALIVE void web_wake(web::WebLoop* loop) {
    loop->wake();
}

EMSCRIPTEN_KEEPALIVE void web_after_frame(web::WebLoop* loop) {
    loop->after_frame();
}

EMSCRIPTEN_KEEPALIVE void web_pointer(WebGame* g, int kind, int id, int mouse, int button, float x,
                                      float y) {
    web::BrowserPointer p;
    p.kind = static_cast<web::BrowserPointer::Kind>(kind);
    p.id = id;
    p.mouse = mouse != 0;
    p.button = button;
    p.x = x;
    p.y = y;
    g->loop.pointer(p);
}

// 0 Backspace, 1 Enter, 2 back (Escape).
EMSCRIPTEN_KEEPALIVE void web_key(WebGame* g, int key) {
    if (key == 2)
        g->loop.input(engine::BackRequest{});
    else
        g->loop.input(engine::KeyEvent{key == 0 ? engine::Key::Backspace : engine::Key::Enter});
}

EMSCRIPTEN_KEEPALIVE void web_reduced_motion(WebGame* g, int on) {
    g->app.set_reduced_motion(on != 0);
}

EMSCRIPTEN_KEEPALIVE void web_text(WebGame* g, const char* utf8) {
    g->loop.input(engine::TextEvent{utf8});
}

EMSCRIPTEN_KEEPALIVE void web_resized(WebGame* g, float pixels_per_css, float top, float right,
                                      float bottom, float left) {
    g->loop.resized(pixels_per_css, engine::Insets{top, right, bottom, left});
}

EMSCRIPTEN_KEEPALIVE void web_visibility(WebGame* g, int hidden) {
    // A hidden page may be frozen or killed without another word: what a
    // leave would save is saved now.
    if (hidden && g->app.screen()) g->app.screen()->keep_progress();
    g->loop.visibility(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void web_redraw(WebGame* g) {
    g->loop.redraw();
}

EMSCRIPTEN_KEEPALIVE void web_fonts_changed(WebGame* g) {
    g->canvas.forget_text();
    g->loop.redraw();
}

// The packed catalogue and word lists, fetched by the page (copied here);
// a screen that waited for them is built now, before the input the page
// held meanwhile.
EMSCRIPTEN_KEEPALIVE void web_data(WebGame* g, const char* bytes, int size) {
    g->data.assign(bytes, static_cast<std::size_t>(size));
    g->game.use_data(g->data);
    g->app.release_held_screen();
    g->loop.redraw();
}

// One puzzle's packed part, asked for by cw_want_data; 0 where it is not
// that puzzle's, for the page to give up as it gives up a failed fetch.
EMSCRIPTEN_KEEPALIVE int web_puzzle_data(WebGame* g, const char* bytes, int size) {
    if (!g->game.use_puzzle_data(
            g->puzzle_parts.emplace_back(bytes, static_cast<std::size_t>(size)))) {
        g->puzzle_parts.pop_back();
        return 0;
    }
    g->app.release_held_screen();
    g->loop.redraw();
    return 1;
}

// What a held screen waited for could not be had: the player stays where
// they were, and the next try asks again. A game opened straight into a
// puzzle has no screen yet, and goes Home.
EMSCRIPTEN_KEEPALIVE void web_data_failed(WebGame* g) {
    g->app.drop_held_screen();
    if (!g->app.screen()) g->app.change_screen(game::screen_key(game::ScreenId::Home));
    g->loop.redraw();
}

// A text's width as the labels measure it, in backing store pixels: for the
// test that holds it to the desktop's.
EMSCRIPTEN_KEEPALIVE int web_text_width(WebGame* g, const char* utf8, int px, int bold) {
    return g->canvas.text_width(utf8, px, bold != 0);
}

// The runner's dump, as JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* web_dump(WebGame* g) {
    g->dump = app::make_dump(g->game, g->platform.take_console(), g->platform.take_spoken());
    return g->dump.c_str();
}

void cw_ready(void* game, void* loop);
void cw_data_before_start(void* game);
void cw_before_start(void* game);
void cw_want_data(int puzzle);
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    if (!options) {
        std::string line = "ignored: " + error;
        cw_print(line.data(), static_cast<int>(line.size()));
        options = app::Options{};
    }
    auto* g = new WebGame(*options);
    g->game.settings().first_run_how_to = options->how_to;
    g->game.wait_for_data([](int puzzle) { cw_want_data(puzzle); });
    // The data, when the page has it already (it waits for it before the
    // start of a game opened straight into a puzzle).
    cw_data_before_start(g);
    cw_before_start(g);
    g->game.start(options->puzzle);
    cw_ready(g, &g->loop);
    return 0;
}
