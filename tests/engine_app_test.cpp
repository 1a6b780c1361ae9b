// The frame, waits, collections, screen changes and input dispatch of the
// engine, on the headless backend.
#include "engine/app.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backends/headless/headless_platform.h"
#include "backends/headless/recording_canvas.h"
#include "engine/button.h"
#include "engine/drag_scroll.h"
#include "engine/input_area.h"
#include "engine/memory_store.h"
#include "engine/popup.h"
#include "engine/scroll_container.h"
#include "engine/tab_bar.h"
#include "engine/timer.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

// Probes hold this by reference and append to it, so events of several nodes end up in one
// sequence and a test can check their order across the tree.
struct Log {
    std::vector<std::string> lines;
};

// A node that writes what happens to it into a shared log.
class Probe : public engine::Node {
  public:
    Probe(std::string name, Log& log) : Node(std::move(name)), log_(log) {}
    // Writes a different suffix from the updates, so a test can count the events that reach a node
    // through global input, whatever control or area also gets them.
    void input(const PointerEvent&) override { log_.lines.push_back(name() + ":global"); }

  protected:
    void ready() override { log_.lines.push_back(name() + ":ready"); }
    void process(double) override { log_.lines.push_back(name() + ":process"); }
    void physics_process(double) override { log_.lines.push_back(name() + ":physics"); }

  private:
    Log& log_;
};

// googletest makes a new fixture for each test, so screens, waits, the camera and the log never
// carry over. A test sets `build`, calls open(), then drives the app with frames() and pointer().
class AppTest : public ::testing::Test {
  protected:
    // The order of these members matters: storage is built from store, and app from platform and
    // storage. C++ constructs members from the top down and destroys them from the bottom up.
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    engine::Storage storage{store};
    engine::App app{platform, storage};
    Log log;
    // Fills each new screen. It starts as a function that does nothing, so a test that leaves it
    // alone gets an empty screen rather than a call to an empty std::function, which would throw.
    std::function<void(engine::Screen&)> build = [](engine::Screen&) {};

    void SetUp() override {
        // The lambda reads `build` through `this` when a screen is made, not now, so a test may
        // assign it after SetUp as long as that comes before open(). Each name gets the same
        // content: open("T") runs the same build as open("S").
        app.set_screen_builder([this](const std::string& name) {
            auto s = std::make_unique<engine::Screen>(name);
            build(*s);
            return s;
        });
    }
    // change_screen only asks for the change, and applying it here carries it out without a frame.
    // On return the nodes exist and their ready() has run, while no wait or update has moved on
    // yet.
    void open(const std::string& name) {
        app.change_screen(name);
        app.apply_pending_screen();
    }
    // Passes exactly one fixed step as the frame time, so each frame runs one process pass and one
    // physics pass, and n frames add up to n/60 s for waits and tweens.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            app.frame(engine::App::kFixedStep);
    }
    // Input is queued and handed out by the next frame, so the helper runs that frame itself. Each
    // pointer event therefore also costs 1/60 s, and a press with its release costs two frames.
    void pointer(PointerEvent::Kind k, Vec2 p) {
        app.push_input(PointerEvent{k, p, 1, {}});
        frames(1);
    }
};

TEST_F(AppTest, ComponentsStartBeforeTheirScreenAndUpdatesRunInTreeOrder) {
    build = [this](engine::Screen& s) {
        auto& a = s.add<Probe>("a", log);
        a.add<Probe>("a1", log);
        s.add<Probe>("b", log);
    };
    open("S");
    // ready runs from the children up: a1 comes before its parent a, so a node can count on its
    // children having started.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1:ready", "a:ready", "b:ready"}));
    log.lines.clear();
    frames(1);
    // Updates run the other way, parent before child, and the whole process pass ends before the
    // physics pass begins: a, a1, b and then a, a1, b again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:process", "a1:process", "b:process",
                                                   "a:physics", "a1:physics", "b:physics"}));
}

TEST_F(AppTest, WaitsFireAtTheirFrameInOrderAndDieWithTheirScreen) {
    std::vector<std::string> fired;
    engine::Node* owner = nullptr;
    // This runs again for screen T and then points owner at T's node. The waits below are set
    // while it still points at S's node, so they belong to S.
    build = [&](engine::Screen& s) { owner = &s.add<engine::Node>("owner"); };
    open("S");
    // The waits are set out of order on purpose: 0.05 before 0.01. Firing follows the time each is
    // due, not the order of the calls.
    owner->wait(0.05, [&] { fired.push_back("0.05"); });
    owner->wait(0.01, [&] { fired.push_back("0.01"); });
    owner->wait(0.2, [&] { fired.push_back("0.2"); });
    // One frame makes about 0.017 s, past 0.01 but short of 0.05. Two make 0.033 s, so the second
    // frame must fire nothing.
    frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"0.01"}));
    frames(1);
    EXPECT_TRUE(fired.size() == 1);
    frames(1);  // three frames of 1/60 s make 0.05 s
    EXPECT_EQ(fired, (std::vector<std::string>{"0.01", "0.05"}));
    // Leaving the screen with a wait pending: the wait goes with it.
    open("T");
    // Twenty frames are about 0.33 s, well past the 0.2 s of the wait still pending, so it would
    // have fired here had it outlived its screen.
    frames(20);
    EXPECT_EQ(fired.size(), 2u);
    // The entry itself must be gone from the scheduler, not merely kept from firing.
    EXPECT_TRUE(app.scheduler().empty());
}

// A change asked for from a wait happens after the frame.
TEST_F(AppTest, ScreenChangeAskedDuringAFrameHappensAfterIt) {
    int built = 0;
    build = [&](engine::Screen& s) {
        ++built;
        s.add<engine::Node>("n");
    };
    open("A");
    // A reference into screen A. It dies with that screen, so nothing after frames(3) may use it.
    engine::Node& n = *app.screen()->find("n");
    // 0.02 s is reached in the second frame (0.033 s), so the third of the three frames already
    // runs on B.
    n.wait(0.02, [this, &n] {
        app.change_screen("B");
        // Still alive for the rest of this frame.
        n.set_visible(false);
        // The name is still the old one inside the callback: the request leaves the current screen
        // in place until the frame is over.
        EXPECT_EQ(app.screen_name(), "A");
    });
    frames(3);
    EXPECT_EQ(app.screen_name(), "B");
    // One build for A and one for B, so a single request does not build its screen twice.
    EXPECT_EQ(built, 2);
}

TEST_F(AppTest, CollectionsListLiveMembersInTreeOrder) {
    build = [](engine::Screen& s) {
        auto& a = s.add<engine::Node>("a");
        auto& b = s.add<engine::Node>("b");
        // b joins before a, yet the list below has a first: the order comes from the tree, not
        // from the time of joining.
        b.add_to_collection("C");
        a.add_to_collection("C");
        a.add<engine::Node>("a1").add_to_collection("C");
    };
    open("S");
    std::vector<std::string> names;
    for (auto* n : app.collection("C"))
        names.push_back(n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b"}));
    // Freeing is queued and done by the next frame. It takes the child a1 along, so two of the
    // three members leave the collection and only b stays.
    app.screen()->find("a")->queue_free();
    frames(1);
    ASSERT_EQ(app.collection("C").size(), 1u);
    EXPECT_EQ(app.collection("C")[0]->name(), "b");
}

TEST_F(AppTest, InputGoesToGlobalHandlersThenTopControlThenEveryArea) {
    int pressed = 0, area1 = 0, area2 = 0;
    build = [&](engine::Screen& s) {
        s.add<Probe>("g", log).set_global_input(true);
        // The two areas overlap from 50 to 200 on both axes, so (100, 100) lies in both. The point
        // (10, 10) lies in a1 and in the button, which shows that a control keeps a touch from the
        // area beneath it.
        auto& a1 = s.add<engine::InputArea>("a1", engine::Rect{0, 0, 200, 200});
        a1.on_input.connect(
            [&](const PointerEvent& e) { area1 += e.kind == PointerEvent::Kind::Press; });
        auto& a2 = s.add<engine::InputArea>("a2", engine::Rect{50, 50, 200, 200});
        a2.on_input.connect(
            [&](const PointerEvent& e) { area2 += e.kind == PointerEvent::Kind::Press; });
        auto& b = s.add<engine::Button>("b", Vec2{40, 40});
        b.set_position({0, 0});
        b.on_pressed.connect([&] { ++pressed; });
    };
    open("S");
    pointer(PointerEvent::Kind::Press, {100, 100});  // both areas, no control
    pointer(PointerEvent::Kind::Release, {100, 100});
    EXPECT_EQ(area1, 1);
    EXPECT_EQ(area2, 1);
    pointer(PointerEvent::Kind::Press, {10, 10});  // the button takes it
    pointer(PointerEvent::Kind::Release, {10, 10});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(area1, 1);
    // Two presses and two releases make four. The global handler also hears the pair that the
    // button takes.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "g:global"), 4);
}

TEST_F(AppTest, ButtonReportsReleaseOutsideButCountsNoPress) {
    int down = 0, up = 0, pressed = 0;
    engine::Button* b = nullptr;
    build = [&](engine::Screen& s) {
        b = &s.add<engine::Button>("b", Vec2{100, 100});
        b->on_down.connect([&] { ++down; });
        b->on_up.connect([&] { ++up; });
        b->on_pressed.connect([&] { ++pressed; });
    };
    open("S");
    pointer(PointerEvent::Kind::Press, {50, 50});
    // The finger leaves the 100 by 100 button while held. The release at (300, 300) still goes to
    // the button that took the press, so on_up fires once, but on_pressed needs the release to be
    // inside.
    pointer(PointerEvent::Kind::Motion, {300, 300});
    pointer(PointerEvent::Kind::Release, {300, 300});
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(pressed, 0);
    b->set_disabled(true);
    pointer(PointerEvent::Kind::Press, {50, 50});
    pointer(PointerEvent::Kind::Release, {50, 50});
    // The sum stays at the one down and one up from before, so neither event on the disabled
    // button raised a signal.
    EXPECT_EQ(down + up + pressed, 2);  // a disabled button swallows the touch
}

TEST_F(AppTest, ModalPopupShieldsWhatIsUnderIt) {
    int under = 0;
    engine::Popup* p = nullptr;
    build = [&](engine::Screen& s) {
        auto& b = s.add<engine::Button>("under", Vec2{540, 960});
        b.on_pressed.connect([&] { ++under; });
        p = &s.add<engine::Popup>("P", Vec2{200, 100}, 10);
    };
    open("S");
    p->open_popup();
    // Centred in the 540 by 960 view: (540 - 200) / 2 = 170 and (960 - 100) / 2 = 430.
    EXPECT_EQ(p->position(), (Vec2{170, 430}));
    // This point is outside the popup but on the button that fills the view, so only the modal
    // shield can stop it. Once the popup is hidden, the same tap gets through.
    pointer(PointerEvent::Kind::Press, {10, 10});
    pointer(PointerEvent::Kind::Release, {10, 10});
    EXPECT_EQ(under, 0);
    p->hide();
    pointer(PointerEvent::Kind::Press, {10, 10});
    pointer(PointerEvent::Kind::Release, {10, 10});
    EXPECT_EQ(under, 1);
}

TEST_F(AppTest, TabBarReportsProgramChangesAndScrollOffsetsClamp) {
    std::vector<int> changes;
    engine::TabBar* tabs = nullptr;
    engine::ScrollContainer* scroll = nullptr;
    build = [&](engine::Screen& s) {
        tabs = &s.add<engine::TabBar>("Tabs", Vec2{540, 60},
                                      std::vector<std::string>{"Easy", "Normal", "Hard"});
        tabs->on_tab_changed.connect([&](int i) { changes.push_back(i); });
        scroll = &s.add<engine::ScrollContainer>("List", Vec2{540, 400});
        scroll->set_content_size({540, 1000});
    };
    open("S");
    tabs->set_current_tab(2);
    tabs->set_current_tab(2);  // no change, no report
    // Asking the tab for its place keeps the tap right however the bar divides its width. A tap
    // reports through the same signal as the call from code, hence {2, 1}.
    pointer(PointerEvent::Kind::Press, tabs->tab(1).screen_rect().centre());
    pointer(PointerEvent::Kind::Release, tabs->tab(1).screen_rect().centre());
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    scroll->set_scroll_vertical(250.6);
    // Offsets are rounded to whole numbers, 250.6 to 251. The highest is the content less the
    // view, 1000 - 400 = 600, and the lowest is 0.
    EXPECT_EQ(scroll->scroll_vertical(), 251);
    scroll->set_scroll_vertical(5000);
    EXPECT_EQ(scroll->scroll_vertical(), 600);
    scroll->set_scroll_vertical(-3);
    EXPECT_EQ(scroll->scroll_vertical(), 0);
}

TEST_F(AppTest, ControlsDrawWithTheLooksTheyAreGiven) {
    // All four colours differ, so a colour found in a drawing or a look tells which part it came
    // from.
    const engine::Color dim{1, 2, 3, 100}, panel = engine::rgb(0x102030);
    const engine::Color on = engine::rgb(0x405060), off = engine::rgb(0x708090);
    engine::TabBar* tabs = nullptr;
    build = [&](engine::Screen& s) {
        engine::TabBarLook look;
        look.current.fill = on;
        look.other.fill = off;
        tabs =
            &s.add<engine::TabBar>("Tabs", Vec2{540, 60}, std::vector<std::string>{"A", "B"}, look);
        auto& p = s.add<engine::Popup>("P", Vec2{200, 100}, 10,
                                       engine::PopupLook{.dimmer = dim, .panel = panel});
        p.open_popup();
    };
    open("S");
    tabs->set_current_tab(1);
    EXPECT_EQ(tabs->tab(0).look().fill, off);
    EXPECT_EQ(tabs->tab(1).look().fill, on);
    headless::RecordingCanvas canvas;
    app.draw(canvas);
    std::vector<engine::Color> fills;
    for (const auto& op : canvas.ops())
        fills.push_back(op.color);
    // The popup's layer comes last: its dimmer, its shadow and its panel.
    EXPECT_NE(std::find(fills.begin(), fills.end(), dim), fills.end());
    // Stops the test before back(), which is undefined on an empty vector.
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back(), panel);
}

TEST_F(AppTest, DrawOrderFollowsLayersVisibilityAndNewNodes) {
    engine::Panel *a = nullptr, *b = nullptr;
    engine::Screen* screen = nullptr;
    build = [&](engine::Screen& s) {
        screen = &s;
        a = &s.add<engine::Panel>("a", Vec2{10, 10}, engine::rgb(0x0000aa));
        b = &s.add<engine::Panel>("b", Vec2{10, 10}, engine::rgb(0x0000bb));
    };
    open("S");
    auto order = [&] {
        headless::RecordingCanvas canvas;
        app.draw(canvas);
        std::string out;
        for (const auto& op : canvas.ops()) {
            // Each panel draws one rounded rectangle, and the sixth character of its hex colour is
            // its own letter: 0x0000aa gives 'a'. The string thus spells the panels from bottom to
            // top.
            if (op.kind == headless::RecordingCanvas::Op::Kind::RoundedRect)
                out += op.color.to_hex()[5];
        }
        return out;
    };
    EXPECT_EQ(order(), "ab");
    a->set_layer(2);
    // A higher layer is drawn later, so a now lies over b although it comes first in the tree.
    EXPECT_EQ(order(), "ba");
    b->hide();
    EXPECT_EQ(order(), "a");
    b->show();
    screen->add<engine::Panel>("c", Vec2{10, 10}, engine::rgb(0x0000cc)).set_layer(1);
    // The new panel was added last but sits in layer 1, so it goes under a in layer 2. b, shown
    // again, takes back its place at the bottom.
    EXPECT_EQ(order(), "bca");
}

TEST_F(AppTest, AFrameIsDrawnOnlyWhenItWouldLookDifferent) {
    engine::Label* label = nullptr;
    build = [&](engine::Screen& s) {
        label = &s.add<engine::Label>("label", Vec2{200, 40}, "1");
        s.add<engine::Panel>("world", Vec2{10, 10}, engine::rgb(0x336699)).set_layer(0);
    };
    open("S");
    headless::RecordingCanvas canvas;
    // The result tells whether a frame was drawn. The first call has nothing to compare with and
    // draws; the second finds the same frame and does not.
    EXPECT_TRUE(app.draw_if_changed(canvas));
    EXPECT_FALSE(app.draw_if_changed(canvas));
    EXPECT_TRUE(app.draw_if_changed(canvas, /*force=*/true));
    // The changes add up from one entry to the next, so hiding the label must come last: a hidden
    // label would not show a new text or position.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"text", [&] { label->set_text("2"); }},
        {"position",
         [&] {
             label->set_position({5, 5});
         }},
        {"camera", [&] { app.camera().zoom = 2; }},
        {"visibility", [&] { label->hide(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(app.draw_if_changed(canvas)) << what;
        // The second call proves that the changed frame has become the one to compare with;
        // otherwise every later call would draw again.
        EXPECT_FALSE(app.draw_if_changed(canvas)) << what;
    }
    // What was drawn last is the whole frame, as a plain draw gives it.
    headless::RecordingCanvas direct;
    app.draw(direct);
    // The canvas has been drawn into six times by now: the first, the forced one and four changes.
    // Matching the count of a single draw shows that it holds only the last of them.
    EXPECT_EQ(canvas.ops().size(), direct.ops().size());
}

}  // namespace

// Hit tests keep each node's placement between moves: a move of an ancestor,
// a rescale, a new parent and the camera must all reach them at once.
TEST_F(AppTest, HitTestsFollowEveryMoveOfTheTreeAtOnce) {
    int pressed = 0;
    engine::Node* holder = nullptr;
    engine::Button* b = nullptr;
    build = [&](engine::Screen& s) {
        holder = &s.add<engine::Node>("holder");
        b = &holder->add<engine::Button>("b", Vec2{40, 40});
        b->on_pressed.connect([&] { ++pressed; });
    };
    open("S");
    auto tap = [&](Vec2 p) {
        pointer(PointerEvent::Kind::Press, p);
        pointer(PointerEvent::Kind::Release, p);
    };
    tap({20, 20});
    EXPECT_EQ(pressed, 1);
    holder->set_position({200, 0});
    tap({20, 20});
    EXPECT_EQ(pressed, 1);
    // The holder's move carries the button to x 200 to 240, so the old spot misses and this one
    // hits.
    tap({220, 20});
    EXPECT_EQ(pressed, 2);
    holder->set_scale({2, 2});
    // At twice the size the button covers x 200 to 280 and y 0 to 80. The point (270, 70) hits
    // only if the holder's scale has reached the child.
    tap({270, 70});
    EXPECT_EQ(pressed, 3);
    app.camera().zoom = 2;  // the world layer is seen through the camera
    tap({270, 70});
    EXPECT_EQ(pressed, 3);
    app.camera().zoom = 1;
    // remove_child hands the node over and add_child takes it, so it is the same button and b
    // stays valid. Without the holder's offset and scale it covers 0 to 40 again.
    app.screen()->add_child(holder->remove_child(*b));  // a new parent
    tap({20, 20});
    EXPECT_EQ(pressed, 4);
    b->set_size({400, 40});
    tap({300, 20});
    EXPECT_EQ(pressed, 5);
    b->hide();
    tap({20, 20});
    EXPECT_EQ(pressed, 5);
    b->show();
    tap({20, 20});
    EXPECT_EQ(pressed, 6);
    // An area's own rectangle too.
    int heard = 0;
    auto& area = app.screen()->add<engine::InputArea>("area", engine::Rect{500, 0, 10, 10});
    area.on_input.connect(
        [&](const PointerEvent& e) { heard += e.kind == PointerEvent::Kind::Press; });
    tap({505, 505});
    // The first tap at (505, 505) missed, as the area reached only to y 10. The same tap now lands
    // in it, which makes the single press counted.
    area.set_local_rect({500, 500, 10, 10});
    tap({505, 505});
    EXPECT_EQ(heard, 1);
}

// A node added during the per-frame walk has its update in the same frame,
// after the node that added it, as in a walk of the tree itself.
TEST_F(AppTest, NodesAddedDuringTheWalkUpdateInTheSameFrame) {
    class Adder : public Probe {
      public:
        using Probe::Probe;
        // Probe's own log_ is private and the constructor is inherited, so the log for the child
        // is set after construction and before the first frame.
        Log* log = nullptr;

      protected:
        void process(double dt) override {
            Probe::process(dt);
            // The check limits this to one child; without it each frame would add another.
            // Probe::process has logged by then, so a:process comes before a1:ready.
            if (child_count() == 0) add<Probe>(name() + "1", *log);
        }
    };
    Adder* a = nullptr;
    build = [&](engine::Screen& s) {
        s.add<engine::Node>("quiet");  // no update of its own
        a = &s.add<Adder>("a", log);
        a->log = &log;
        s.add<Probe>("b", log);
    };
    open("S");
    log.lines.clear();
    frames(1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a:process", "a1:ready", "a1:process", "b:process",
                                        "a:physics", "a1:physics", "b:physics"}));
    log.lines.clear();
    frames(1);
    // a1 now updates like any other node, and no second ready shows that nothing more was added.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:process", "a1:process", "b:process",
                                                   "a:physics", "a1:physics", "b:physics"}));
}

TEST_F(AppTest, ControlsAreFoundByNameInTreeOrderAfterEveryChange) {
    engine::Node* a = nullptr;
    build = [&](engine::Screen& s) {
        a = &s.add<engine::Node>("x");
        // The second x sits one level deeper, so the lookup has to cover the whole tree and not
        // only the screen's own children.
        s.add<engine::Node>("y").add<engine::Node>("x");
    };
    open("S");
    ASSERT_EQ(app.named("x").size(), 2u);
    EXPECT_EQ(app.named("x")[0], a);
    // A rename must move the node from one name to the other at once, with no frame in between: x
    // drops to one entry and z gains a.
    a->set_name("z");
    EXPECT_EQ(app.named("x").size(), 1u);
    EXPECT_EQ(app.named("z"), (std::vector<engine::Node*>{a}));
    app.screen()->add<engine::Node>("x");
    EXPECT_EQ(app.named("x").size(), 2u);
    EXPECT_TRUE(app.named("none").empty());
}

namespace {

// The system's wish for less motion: a tween lands on its end in its first
// frame instead of sliding there, and without the wish it slides.
TEST_F(AppTest, ReducedMotionEndsATweenAtOnce) {
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "less motion" : "motion");
        std::vector<double> seen;
        build = [&](engine::Screen& s) {
            s.add<engine::Tween>(0.0, 10.0, 0.5, [&](double v) { seen.push_back(v); });
        };
        // Set before the screen opens, so that the tween meets the wish in its very first frame.
        app.set_reduced_motion(still);
        open(still ? "Still" : "Moving");
        // One frame is a thirtieth of the 0.5 s, so an even slide from 0 to 10 would stand near
        // 0.33, below the 1.0 tested. With less motion the end value 10 is the only one reported.
        frames(1);
        ASSERT_FALSE(seen.empty());
        if (still)
            EXPECT_EQ(seen, (std::vector<double>{10.0}));
        else
            EXPECT_LT(seen.back(), 1.0);
    }
}

// A list of ten rows of 50 in a view of 100: a finger drags it, a press that
// does not move is a tap, a flick glides on unless the system asks for less
// motion, and the offset stays within what the content allows.
struct Rows : engine::DragScroll {
    Rows() : DragScroll("Rows", {200, 100}) {}
    std::vector<float> taps;
    float content_height() const override { return 500; }
    // Turns the point on the screen into an offset in the content: its distance from the top of
    // the view plus the scroll. With the view at 0 and a scroll of 70, a tap at 20 would give 90.
    void tapped(Vec2 p) override { taps.push_back(p.y - screen_rect().y + scroll()); }
};

TEST_F(AppTest, ADragScrollFollowsTheFingerTapsWhereStillAndFlicksUnlessStill) {
    Rows* rows = nullptr;
    build = [&](engine::Screen& s) { rows = &s.add<Rows>(); };
    // Declared outside the loop so that the clock does not run backwards when the second screen
    // opens.
    std::uint64_t ms = 0;
    // Each event comes 16 ms after the last by the platform's clock, which gives the drag a
    // definite speed: 10 units a step is 625 a second.
    auto step = [&](PointerEvent::Kind k, float y) {
        ms += 16;
        platform.set_ticks_ms(ms);
        pointer(k, {100, y});
    };
    using K = PointerEvent::Kind;
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "less motion" : "motion");
        app.set_reduced_motion(still);
        open(still ? "Still" : "Moving");
        // A press that moves less than the slop is a tap, at the row under it.
        step(K::Press, 30);
        step(K::Motion, 30 + engine::DragScroll::TAP_SLOP - 1);
        step(K::Release, 30 + engine::DragScroll::TAP_SLOP - 1);
        EXPECT_EQ(rows->taps, (std::vector<float>{30 + engine::DragScroll::TAP_SLOP - 1}));
        EXPECT_EQ(rows->scroll(), 0);
        // A drag follows the finger whole, and no tap comes of it.
        step(K::Press, 90);
        for (float y = 80; y >= 20; y -= 10)
            step(K::Motion, y);
        // From 90 down to 20 is 70, and all of it counts: the slop that tells a drag from a tap is
        // not taken off.
        EXPECT_EQ(rows->scroll(), 70);
        step(K::Release, 20);
        EXPECT_EQ(rows->taps.size(), 1u);
        // Half a second with no finger down. Only a glide can move the list in this time, so with
        // less motion it must stay at exactly 70.
        frames(30);
        if (still)
            EXPECT_EQ(rows->scroll(), 70);
        else
            EXPECT_GT(rows->scroll(), 100);
        // Never past either end of the content.
        rows->set_scroll(1000);
        EXPECT_EQ(rows->scroll(), rows->max_scroll());
        // Ten rows of 50 less the view of 100 leave 400.
        EXPECT_EQ(rows->max_scroll(), 400);
        rows->set_scroll(-5);
        EXPECT_EQ(rows->scroll(), 0);
    }
}

TEST(DragScroll, ScrollToShowMovesTheLeastThatShowsTheWholeSpan) {
    Rows rows;
    // The view now shows 100 to 200, and every answer below is worked out from there, since
    // scroll_to_show returns the offset and does not move the list.
    rows.set_scroll(100);
    EXPECT_TRUE(rows.shows(120, 170));
    EXPECT_EQ(rows.scroll_to_show(120, 170), 100);  // already in view
    // The span ends at 230 and the view is 100 high, so 230 - 100 = 130 brings its bottom edge in.
    // For 450 to 500 the same sum gives 400, the last offset there is.
    EXPECT_EQ(rows.scroll_to_show(180, 230), 130);  // below: its bottom at the view's
    EXPECT_EQ(rows.scroll_to_show(50, 100), 50);    // above: its top at the view's
    EXPECT_EQ(rows.scroll_to_show(450, 500), 400);
    EXPECT_EQ(rows.scroll_to_show(200, 350), 200);  // taller than the view: its top
    // Still false after the calls above, because the list has stayed at 100.
    EXPECT_FALSE(rows.shows(180, 230));
}

// A new shape of the screen reaches the screen's layout and centres the
// open popup in the new safe area.
TEST_F(AppTest, ANewViewLaysTheScreenOutAgainAndCentresOpenPopups) {
    // Notes the size handed to each layout call, so a test can see both how often the screen was
    // laid out and for what view.
    struct Shaped : engine::Screen {
        using Screen::Screen;
        std::vector<Vec2> sizes;
        void layout(const engine::View& v) override { sizes.push_back(v.size); }
    };
    Shaped* screen = nullptr;
    engine::Popup* popup = nullptr;
    // Replaces the fixture's builder, which makes only plain screens. The raw pointers are taken
    // before the screen is handed to the app and hold for as long as it stays open.
    app.set_screen_builder([&](const std::string& name) {
        auto s = std::make_unique<Shaped>(name);
        screen = s.get();
        popup = &s->add<engine::Popup>("P", Vec2{400, 300}, 10);
        return s;
    });
    open("S");
    popup->open_popup();
    app.set_view(engine::fit_view(844, 390, {0, 47, 21, 47}));
    EXPECT_EQ(screen->sizes, (std::vector<Vec2>{{844, 390}}));
    // With 47 off each side and 21 off the bottom, the middle of the room left is 47 + 750 / 2 =
    // 422 across and 369 / 2 = 184.5 down.
    const engine::Rect r = popup->screen_rect();
    EXPECT_NEAR(r.x + r.w / 2, 47 + (844 - 94) / 2.f, 0.01);
    EXPECT_NEAR(r.y + r.h / 2, (390 - 21) / 2.f, 0.01);
    // Taller than the room left by the insets, it shrinks whole to fit.
    EXPECT_LE(r.h, 390 - 21 - 16 + 0.01);
    app.set_view(engine::fit_view(844, 390, {0, 47, 21, 47}));
    EXPECT_EQ(screen->sizes.size(), 1u) << "the same view again changes nothing";
}

}  // namespace
