/*
 * Plays the part of an ad network within one screen: loads are timers, and an ad is a child
 * overlay with a countdown. Interstitials and reward videos have separate states but share the one
 * overlay pointer, so a single ad is up at a time. A load has to reach Loaded before the matching
 * show call does anything. However the ad ends, by countdown, close button, finish() or close(),
 * control comes to overlay_done(), which resets the state and tells the game.
 */
#include "ads/ad_service.h"

#include "engine/app.h"

#include <cmath>

namespace ads {

const char* state_name(AdState s) {
    switch (s) {
        case AdState::None:
            return "none";
        case AdState::Loading:
            return "loading";
        case AdState::Loaded:
            return "loaded";
        case AdState::Showing:
            return "showing";
        case AdState::Failed:
            return "failed";
    }
    return "none";
}

AdService::AdService(const Settings& settings) : Node("Ads"), settings_(settings) {}

void AdService::ready() {
    if (settings_.fill != Fill::Fill) return;  // no fill, no banner
    wait(settings_.load_seconds, [this] { on_banner_loaded.emit(); });
}

// Starts from None or Failed, so a failed load can be tried again. With Fill::Off the state stays
// at Loading, and later calls then return at the first line.
void AdService::load(AdState& state, bool video) {
    if (state == AdState::Loading || state == AdState::Loaded || state == AdState::Showing) return;
    state = AdState::Loading;
    if (settings_.fill == Fill::Off) return;  // never answers
    // The timer fires after this call has returned, so it keeps the address of the member,
    // interstitial_ or video_, and changes that member directly.
    AdState* target = &state;
    wait(settings_.load_seconds, [this, target, video] {
        if (*target != AdState::Loading) return;
        if (settings_.fill == Fill::Fill) {
            *target = AdState::Loaded;
            if (video) on_rewarded_video_loaded.emit();
        } else {
            *target = AdState::Failed;
            if (video) on_rewarded_video_failed_to_load.emit(3);  // "no fill"
        }
    });
}

void AdService::load_interstitial() {
    load(interstitial_, false);
}
void AdService::load_rewarded_video() {
    load(video_, true);
}

bool AdService::showing() const {
    return overlay_ != nullptr;
}

void AdService::show_interstitial() {
    if (interstitial_ != AdState::Loaded || overlay_) return;
    interstitial_ = AdState::Showing;
    overlay_ = &add<AdOverlay>(false, settings_.interstitial_seconds);
    overlay_->on_done.connect([this](bool watched) { overlay_done(watched); });
}

void AdService::show_rewarded_video() {
    if (video_ != AdState::Loaded || overlay_) return;
    video_ = AdState::Showing;
    overlay_ = &add<AdOverlay>(true, settings_.video_seconds);
    overlay_->on_done.connect([this](bool watched) { overlay_done(watched); });
    on_rewarded_video_opened.emit();
}

// Can run inside the overlay's own on_done, so the overlay is hidden now and its release left to
// queue_free(). Pointer and state are reset before the signals go out, so a handler can ask for
// the next ad at once. For an interstitial, watched makes no difference.
void AdService::overlay_done(bool watched) {
    if (!overlay_) return;
    overlay_->hide();
    overlay_->queue_free();
    overlay_ = nullptr;
    if (interstitial_ == AdState::Showing) {
        interstitial_ = AdState::None;
        on_interstitial_closed.emit();
    } else if (video_ == AdState::Showing) {
        video_ = AdState::None;
        // The reward comes before the video closes.
        if (watched) on_rewarded.emit("coins", 3);
        on_rewarded_video_closed.emit();
    }
}

void AdService::finish() {
    overlay_done(true);
}
void AdService::close() {
    overlay_done(false);
}

namespace {
// The simulated network's own close button, the same in every game.
constexpr engine::ButtonLook kCloseLook{.fill = engine::rgb(0x3b6fb6),
                                        .fill_down = engine::rgb(0x2c5690)};
}  // namespace

AdOverlay::AdOverlay(bool video, double seconds)
    : Control("AdOverlay", {540, 960}),
      AdCloseButton(
          add<engine::Button>("AdCloseButton", engine::Vec2{160, 56}, "Close", kCloseLook)),
      video_(video),
      remaining_(seconds) {
    set_layer(100);
    // The place process() works out for a view 540 wide without insets: 540 - 0 - 180 = 360. The
    // 180 is the button's width of 160 plus a margin of 20.
    AdCloseButton.set_position({360, 24});
    AdCloseButton.on_pressed.connect([this] {
        if (done_) return;
        done_ = true;
        on_done.emit(false);
    });
}

void AdOverlay::process(double dt) {
    // The overlay covers the whole screen, whatever its shape, with its
    // close button clear of a notch.
    if (app()) {
        const engine::View& view = app()->view();
        set_size(view.size);
        AdCloseButton.set_position({view.size.x - view.safe.right - 180, view.safe.top + 24});
    }
    if (done_) return;
    remaining_ -= dt;
    // Subtracting frame times can leave a tiny positive rest, which would cost one more frame; the
    // tolerance absorbs it. done_ is set before the signal, so a later press of the button cannot
    // end the ad twice.
    if (remaining_ <= 1e-9) {
        done_ = true;
        // An interstitial that runs out simply closes; a video has been watched.
        on_done.emit(true);
    }
}

void AdOverlay::draw(engine::Canvas& canvas, const engine::Transform&) const {
    const engine::Vec2 size = this->size();
    canvas.fill_rect({0, 0, size.x, size.y}, engine::rgb(0x141a24));
    const float mid = size.y / 2;
    engine::TextStyle big;
    big.size = 40;
    big.bold = true;
    big.color = engine::rgb(0xffffff);
    big.wrap = true;  // a narrow phone takes the lines as two
    big.min_size = 20;
    canvas.draw_text(video_ ? "Reward video" : "Advertisement", {20, mid - 120, size.x - 40, 60},
                     big);
    engine::TextStyle small;
    small.size = 26;
    small.color = engine::rgb(0xb8c4d6);
    small.wrap = true;
    small.min_size = 14;
    // Rounds up, so 14.2 seconds left shows 15, and 0 shows only once nothing is left; max() keeps
    // a long last frame from giving a negative number.
    int secs = static_cast<int>(std::ceil(std::max(0.0, remaining_)));
    std::string line = video_ ? "Watch to the end for 3 coins: " + std::to_string(secs) + " s"
                              : "Closes in " + std::to_string(secs) + " s";
    canvas.draw_text(line, {20, mid - 40, size.x - 40, 72}, small);
}

}  // namespace ads
