#pragma once

#include <functional>
#include <vector>

#include "backends/web/pointer_translator.h"
#include "backends/web/web_canvas.h"
#include "engine/app.h"

namespace web {

// The browser's side of the main loop. Frames come from
// requestAnimationFrame only while the app wants them; otherwise a timeout
// wakes the app for its next wait, and input arriving in between is played
// at once, in a frame of its own. A hidden page draws nothing.
class WebLoop {
  public:
    WebLoop(engine::App& app, WebCanvas& canvas);

    void start();
    // Called by the page.
    void animation_frame(double now_ms);
    void wake();
    void pointer(const BrowserPointer& p);
    void input(engine::InputEvent e);
    // The page resized the canvas: its backing store pixels per CSS pixel,
    // and the safe-area insets in CSS pixels.
    void resized(float pixels_per_css, engine::Insets safe_css = {});
    void visibility(bool hidden);
    // Draws now (for the frame time measure), whatever else is due.
    void redraw();
    // Runs after frames that were drawn, once the page has shown them (a
    // task of its own, not inside the frame): the page's words for a screen
    // reader are brought up to date there.
    std::function<void()> after_show;
    // Called by the page, after a frame was drawn.
    void after_frame();

  private:
    double seconds_now() const;
    void send_pending();
    void woken();
    void show(bool whole = false);
    void schedule();

    engine::App& app_;
    WebCanvas& canvas_;
    PointerTranslator pointers_;
    std::vector<engine::InputEvent> pending_;
    bool animating_ = false;
    bool hidden_ = false;
    bool stale_ = false;  // a frame ran that was not drawn: the next is drawn whole
    bool back_sent_ = false;
    bool started_ = false;
    bool stopped_ = false;
    bool after_asked_ = false;
    double last_frame_ = 0;
};

}  // namespace web
