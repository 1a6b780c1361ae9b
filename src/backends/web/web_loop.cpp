#include "backends/web/web_loop.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "backends/core/frame_pacing.h"
#include "backends/web/web_js.h"

namespace web {

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMaxStep = 0.25;
}  // namespace

WebLoop::WebLoop(engine::App& app, WebCanvas& canvas) : app_(app), canvas_(canvas) {}

double WebLoop::seconds_now() const {
    return cw_now_ms() / 1000.0;
}

void WebLoop::start() {
    started_ = true;
    last_frame_ = seconds_now();
    app_.frame(0);
    show();
    schedule();
}

void WebLoop::show(bool whole) {
    if (hidden_) {
        stale_ = true;
        return;
    }
    // The canvas keeps its pixels, so only what changed is drawn again; a
    // frame that would look as the last one did is not drawn at all.
    bool drawn = app_.draw_if_changed(canvas_, whole || stale_, /*partial=*/true);
    stale_ = false;
    if (!drawn) return;
    cw_drawn();
    if (after_show && !after_asked_) {
        after_asked_ = true;
        cw_after_frame(this);
    }
}

void WebLoop::after_frame() {
    after_asked_ = false;
    if (after_show && !stopped_) after_show();
}

void WebLoop::redraw() {
    // Before the start the page only gives its size: the first frame is
    // the start's.
    if (started_ && !stopped_) show(/*whole=*/true);
}

void WebLoop::send_pending() {
    for (auto& e : pending_) {
        if (std::holds_alternative<engine::BackRequest>(e)) back_sent_ = true;
        app_.push_input(std::move(e));
    }
    pending_.clear();
}

void WebLoop::animation_frame(double now_ms) {
    animating_ = false;
    if (stopped_) return;
    double now = now_ms / 1000.0;
    send_pending();
    app_.frame(std::clamp(now - last_frame_, 0.0, kMaxStep));
    last_frame_ = now;
    show();
    schedule();
}

void WebLoop::woken() {
    double now = seconds_now();
    core::run_wake_frames(app_, now - last_frame_, kFrame, [&] { send_pending(); });
    last_frame_ = now;
    show();
    schedule();
}

void WebLoop::wake() {
    if (stopped_ || animating_) return;
    woken();
}

void WebLoop::input(engine::InputEvent e) {
    if (stopped_) return;
    pending_.push_back(std::move(e));
    // While frames run, the next one takes the input.
    if (!animating_) woken();
}

void WebLoop::pointer(const BrowserPointer& p) {
    if (stopped_) return;
    std::size_t before = pending_.size();
    pointers_.translate(p, pending_);
    if (pending_.size() != before && !animating_) woken();
}

void WebLoop::resized(float pixels_per_css, engine::Insets safe_css) {
    // The game lays itself out for the page's shape, in CSS pixels: no bars.
    int size[2] = {0, 0};
    cw_output_size(size);
    const float ppc = pixels_per_css > 0 ? pixels_per_css : 1;
    const engine::View view = engine::fit_view(static_cast<float>(size[0]) / ppc,
                                               static_cast<float>(size[1]) / ppc, safe_css);
    app_.set_view(view);
    canvas_.fit_output(view.size);
    pointers_.set_geometry(canvas_.letterbox(), pixels_per_css);
    redraw();
}

void WebLoop::visibility(bool hidden) {
    hidden_ = hidden;
    if (!hidden_ && stale_) redraw();
}

void WebLoop::schedule() {
    if (app_.quitting()) {
        stopped_ = true;
        cw_set_wake(this, -1);
        cw_quit();
        return;
    }
    if (back_sent_) {
        back_sent_ = false;
        cw_push_back_entry();
    }
    if (app_.wants_frames()) {
        cw_set_wake(this, -1);
        animating_ = true;
        cw_request_frame(this);
        return;
    }
    double due = app_.next_wait_due();
    if (due < 0) {
        cw_set_wake(this, -1);
        return;
    }
    double left = std::max(0.0, due - app_.time()) - (seconds_now() - last_frame_);
    cw_set_wake(this, std::ceil(std::max(0.0, left) * 1000));
}

}  // namespace web
