/*
 * Plays the game with no window: input goes in as raw pointer events, and time moves only when
 * frames are run. Mouse and touch calls both build a raw pointer event and pass it through one
 * gesture tracker, whose output is pushed to the app. Pressing a control by name finds its centre
 * and then taps there, so it takes the same path as a finger.
 */
#include "app/headless_game.h"

#include <cmath>

#include "game/theme.h"

namespace app {

namespace {

game::Game make_game(engine::App& app, HeadlessGame::Setup& setup) {
    if (setup.catalogue || setup.sounds) {
        return game::Game(app, setup.catalogue ? std::move(*setup.catalogue) : game::Catalogue(),
                          setup.ads, setup.sounds);
    }
    return game::Game(app, setup.ads);
}

}  // namespace

// store() is called while members are still being built, so folder and memory must stay declared
// before storage, and storage and app before game.
HeadlessGame::HeadlessGame(Setup setup)
    : folder(setup.data_dir ? std::optional<engine::FolderStore>(std::in_place, *setup.data_dir)
                            : std::nullopt),
      storage(store()),
      app(platform, storage),
      game(make_game(app, setup)) {
    platform.set_date(setup.date);
    game.settings().first_run_how_to = setup.first_run_how_to;
}

void HeadlessGame::frames(int n) {
    auto ms = [](double seconds) {
        return static_cast<std::uint64_t>(std::llround(seconds * 1000));
    };
    // The clock gains the difference of two rounded times, not a rounded step, so rounding never
    // builds up: from zero, three frames add 17, 16 and 17 ms, 50 in all.
    for (int i = 0; i < n && !app.quitting(); ++i) {
        // The clock moves on by the frame from wherever a test may have set it.
        double then = app.time();
        double now = then + engine::App::kFixedStep;
        platform.set_ticks_ms(platform.ticks_ms() + ms(now) - ms(then));
        app.frame(engine::App::kFixedStep);
    }
}

bool HeadlessGame::feed(const core::RawPointer& p) {
    std::vector<engine::InputEvent> out;
    // Set before each event, so that the tracker judges the point by the view's present size.
    gestures_.set_picture(app.view().size);
    bool taken = gestures_.feed(p, out);
    for (auto& e : out)
        app.push_input(std::move(e));
    return taken;
}

void HeadlessGame::pointer(engine::PointerEvent::Kind kind, engine::Vec2 at) {
    using P = engine::PointerEvent::Kind;
    using R = core::RawPointer::Kind;
    core::RawPointer p;
    p.kind = kind == P::Press ? R::Down : kind == P::Motion ? R::Move : R::Up;
    p.at = at;
    feed(p);
}

void HeadlessGame::tap(engine::Vec2 at) {
    pointer(engine::PointerEvent::Kind::Press, at);
    frames(1);
    pointer(engine::PointerEvent::Kind::Release, at);
    frames(1);
}

engine::Control* HeadlessGame::visible_control(const std::string& name) const {
    if (!app.screen()) return nullptr;
    for (engine::Node* n : app.named(name)) {
        engine::Control* c = n->as_control();
        if (c && c->is_visible_in_tree()) return c;
    }
    return nullptr;
}

HeadlessGame::Press HeadlessGame::press(const std::string& name) {
    engine::Control* c = visible_control(name);
    if (!c) return Press::NoSuchControl;
    engine::Vec2 p = c->screen_rect().centre();
    const engine::Vec2 view = app.view().size;
    // The far edges are outside: in a view 400 wide, x = 399.5 can be hit and x = 400 cannot.
    bool on_screen = p.x >= 0 && p.y >= 0 && p.x < view.x && p.y < view.y;
    // A tile scrolled out of its list's view is off screen too.
    for (engine::Node* n = c->parent(); n && on_screen; n = n->parent()) {
        const engine::Control* clip = n->as_control();
        if (clip && clip->clips_children() && !clip->screen_rect().contains(p)) on_screen = false;
    }
    if (!on_screen) return Press::OffScreen;
    tap(p);
    return Press::Done;
}

bool HeadlessGame::touch(engine::TouchEvent::Kind kind, int finger, engine::Vec2 at) {
    using T = engine::TouchEvent::Kind;
    using R = core::RawPointer::Kind;
    core::RawPointer p;
    p.kind = kind == T::Press ? R::Down : kind == T::Drag ? R::Move : R::Up;
    p.mouse = false;
    p.id = finger;
    p.at = at;
    return feed(p);
}

game::Crossword* HeadlessGame::crossword() const {
    // Null both when no screen is shown and when another kind of screen is.
    return dynamic_cast<game::Crossword*>(app.screen());
}

}  // namespace app
