/*
 * Opens a window and drives the app in it, choosing on each turn between paced frames and sleep.
 * Window and renderer events refit the view or ask for a redraw; the rest are translated into
 * pending_, which send_pending() hands to the app. Both modes measure game time from last_frame_,
 * so each has to set it after advancing the app and before the next turn.
 */
#include "backends/sdl/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "backends/core/frame_pacing.h"
#include "backends/sdl/input_translator.h"
#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/window_present.h"

namespace sdl {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The longest step, in seconds, that a paced frame gives the app: after a stall of 2 s the game
// moves on by 0.25 s.
constexpr double kMaxStep = 0.25;

double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

class Loop {
  public:
    Loop(engine::App& app, SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
        : app_(app),
          window_(window),
          renderer_(renderer),
          canvas_(renderer),
          max_frames_(options.max_frames) {}

    void run();

  private:
    void handle(const SDL_Event& e);
    void pump();
    void refit();
    void show();
    void send_pending();
    bool done() const { return app_.quitting() || (max_frames_ && shown_ >= max_frames_); }
    void run_paced();
    void sleep_until_needed();

    // App, window and renderer are borrowed: they must outlive the loop, which frees none of them.
    engine::App& app_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlCanvas canvas_;
    InputTranslator input_;
    // Input waiting for the next frame; whether it is empty also tells the sleeping loop if an
    // event needs the app.
    std::vector<engine::InputEvent> pending_;
    std::uint64_t max_frames_;
    std::uint64_t shown_ = 0;
    // Asks for a redraw when the window needs one though the app may not have changed.
    bool redraw_ = false;
    double last_frame_ = 0;
    double next_frame_ = 0;
};

void Loop::refit() {
    int window_w = 0;
    int window_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    // The game lays itself out for the window's shape: no bars.
    const engine::View view =
        engine::fit_view(static_cast<float>(window_w), static_cast<float>(window_h));
    app_.set_view(view);
    canvas_.fit_output(view.size);
    // Read after fit_output(), so that input is mapped through the same geometry as the drawing.
    const core::Letterbox& lb = canvas_.letterbox();
    // 1080 output pixels across a window 540 wide give 2; a window of no width gives 1 instead of
    // a division by zero.
    input_.set_geometry(lb, window_w > 0 ? lb.output_w / static_cast<float>(window_w) : 1.f);
}

void Loop::show() {
    // A frame that would look as the last one did is neither drawn nor
    // presented: an idle screen's timer ticks cost no drawing.
    draw_and_present(app_, canvas_, renderer_, window_, redraw_);
    // Counts calls, including those that had nothing new to draw, so max_frames is reached on an
    // idle screen too.
    ++shown_;
    redraw_ = false;
}

void Loop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    refit();
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    redraw_ = true;
                    break;
                default:
                    break;
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
            // Textures of the old device are lost and have to be made again.
            canvas_.drop_textures();
            redraw_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
            redraw_ = true;
            return;
        default:
            input_.translate(e, pending_);
    }
}

void Loop::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
}

void Loop::send_pending() {
    for (auto& e : pending_)
        app_.push_input(std::move(e));
    pending_.clear();
}

void Loop::run_paced() {
    double wait = next_frame_ - seconds_now();
    // The cast rounds down, so 16.7 ms left sleeps for 16 and rounding never makes the frame late.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    // Polled after the delay, so that input arriving during it still reaches this frame.
    pump();
    send_pending();
    double now = seconds_now();
    app_.frame(std::min(now - last_frame_, kMaxStep));
    last_frame_ = now;
    // Stepping from the planned time, not from now, keeps small delays from adding up.
    next_frame_ += kFrame;
    // After a stall, start a new beat rather than rushing to catch up.
    if (next_frame_ < now) next_frame_ = now + kFrame;
    show();
}

void Loop::sleep_until_needed() {
    double due = app_.next_wait_due();
    int timeout_ms = -1;
    if (due >= 0) {
        double until_due = std::max(0.0, due - app_.time());  // game seconds, from the last frame
        // Takes off the real time already gone since the last frame: a wait 0.5 s away, looked at
        // 0.2 s after that frame, leaves 300 ms.
        double left = until_due - (seconds_now() - last_frame_);
        // Rounded up, since waking a fraction of a millisecond early would find the wait not yet
        // due.
        timeout_ms = static_cast<int>(std::ceil(std::max(0.0, left) * 1000));
    }
    SDL_Event e;
    int got = timeout_ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout_ms);
    if (got) {
        // The wait has already taken this event off the queue, so pump() would not see it.
        handle(e);
        pump();
    } else if (timeout_ms < 0) {
        // Waiting itself failed; pause rather than spin on the failure.
        SDL_Delay(10);
        return;
    }
    // A timeout means the app's wait is due. An event wakes the app only if it gave engine input;
    // otherwise the game is not advanced, and last_frame_ stays, so that the time still counts
    // later.
    bool woken = !got || !pending_.empty();
    if (!woken) {
        if (redraw_) show();
        return;
    }
    double now = seconds_now();
    // The whole time asleep is passed on, not cut to kMaxStep, or a sleep of 3 s would count as
    // 0.25 s.
    core::run_wake_frames(app_, now - last_frame_, kFrame, [&] { send_pending(); });
    last_frame_ = now;
    // The old beat went stale during the sleep; this one serves if the app now wants frames.
    next_frame_ = now + kFrame;
    show();
}

void Loop::run() {
    // Comes first, so that the app has its view before its first frame.
    refit();
    last_frame_ = seconds_now();
    next_frame_ = last_frame_ + kFrame;
    app_.frame(0);
    show();
    while (!done()) {
        if (app_.wants_frames())
            run_paced();
        else
            sleep_until_needed();
    }
}

// Holds the video subsystem through every return of run_window(); it quits only what it managed to
// start, as SDL counts the starts.
struct Video {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~Video() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace

int run_window(engine::App& app, const WindowOptions& options) {
    // Phones: the back key comes to the game, which lays itself out for
    // either orientation.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    // The first click on a window without focus is a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Video video;
    if (!video.ok) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, options.width, options.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = create_renderer(window, options.renderer);
    if (!renderer) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    // Phones bring their own keyboard on screen for this; the game has one.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    {
        // The inner scope ends the loop, and its canvas with it, before the renderer they draw
        // with is destroyed.
        Loop loop(app, window, renderer, options);
        loop.run();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace sdl
