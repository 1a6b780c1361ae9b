#pragma once

#include <string>

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/node.h"

namespace ads {

// How the simulated network answers loads: fill them after a short delay,
// fail every one, or never answer (and show nothing).
enum class Fill { Fill, None, Off };

struct Settings {
    Fill fill = Fill::Fill;
    double load_seconds = 0.5;
    double interstitial_seconds = 5;
    double video_seconds = 15;
};

enum class AdState { None, Loading, Loaded, Showing, Failed };
const char* state_name(AdState s);

class AdOverlay;

// One screen's handle on the advertising service: interstitials and reward
// videos with load, is-loaded and show, and the events the game listens to.
// It is a node of its screen, so loads in flight and a shown ad go with it.
// A shown ad no longer counts as loaded. Like a real network's banner, which
// loads on its own once the screen is up, a filling network reports a loaded
// banner one load time after the handle joins its screen.
class AdService : public engine::Node {
  public:
    explicit AdService(const Settings& settings);

    void load_interstitial();
    bool is_interstitial_loaded() const { return interstitial_ == AdState::Loaded; }
    void show_interstitial();
    void load_rewarded_video();
    bool is_rewarded_video_loaded() const { return video_ == AdState::Loaded; }
    void show_rewarded_video();

    AdState interstitial_state() const { return interstitial_; }
    AdState video_state() const { return video_; }
    bool showing() const;
    // The ad on screen: watched to its end, or closed before.
    void finish();
    void close();

    engine::Signal<> on_interstitial_closed;
    engine::Signal<const std::string&, int> on_rewarded;
    engine::Signal<> on_banner_loaded;
    engine::Signal<> on_rewarded_video_loaded;
    engine::Signal<> on_rewarded_video_opened;
    engine::Signal<> on_rewarded_video_closed;
    engine::Signal<int> on_rewarded_video_failed_to_load;

  protected:
    void ready() override;

  private:
    void load(AdState& state, bool video);
    void overlay_done(bool watched);
    Settings settings_;
    AdState interstitial_ = AdState::None;
    AdState video_ = AdState::None;
    AdOverlay* overlay_ = nullptr;
};

// The full-screen ad: a countdown and a close button. A reward video that
// runs out its countdown has been watched.
class AdOverlay : public engine::Control {
  public:
    AdOverlay(bool video, double seconds);

    double remaining() const { return remaining_; }
    engine::Button& AdCloseButton;
    engine::Signal<bool> on_done;  // true: watched to the end

    bool covers_screen() const override { return true; }
    bool gui_input(const engine::PointerEvent&) override { return true; }
    bool wants_frames() const override { return true; }
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;

  protected:
    void process(double dt) override;

  private:
    bool video_;
    double remaining_;
    bool done_ = false;
};

}  // namespace ads
