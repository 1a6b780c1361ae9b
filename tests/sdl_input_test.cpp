// Window coordinates to logical ones through the letterbox, and SDL's events
// to the engine's: presses in the bars, made-up events, finger indices, keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "backends/core/letterbox.h"
#include "backends/sdl/input_translator.h"

namespace {

using engine::InputEvent;
using engine::PointerEvent;
using engine::TouchEvent;
using engine::Vec2;

// Takes one window point per case to logical units and back. Points in the bars are mapped too,
// never clamped, so they come out negative or past the picture's size, and only in_picture tells
// whether they count.
TEST(Letterbox, FitsThePictureAndMapsPointsBothWays) {
    struct Case {
        int w, h;
        float scale, x, y;
        Vec2 window_point;  // physical
        Vec2 logical;
        bool inside;
    };
    // The scale is the smaller of w / 540 and h / 960, and the bars share what is left. For 1080 x
    // 960 that is min(2, 1) = 1, so 540 spare pixels make bars of 270 and window x 324 becomes 54.
    // Window x 810 gives exactly 540, which is already outside: the right edge is exclusive. In
    // the last case half of 600 - 562.5 is 18.75, and the offset is rounded down to 18.
    const Case cases[] = {
        {540, 960, 1, 0, 0, {10, 20}, {10, 20}, true},
        {1080, 1920, 2, 0, 0, {1079, 1919}, {539.5f, 959.5f}, true},
        // Too wide: bars left and right.
        {1080, 960, 1, 270, 0, {100, 500}, {-170, 500}, false},
        {1080, 960, 1, 270, 0, {324, 480}, {54, 480}, true},
        {1080, 960, 1, 270, 0, {810, 480}, {540, 480}, false},
        // Too tall: bars above and below.
        {540, 1200, 1, 0, 120, {270, 100}, {270, -20}, false},
        {540, 1200, 1, 0, 120, {270, 1079}, {270, 959}, true},
        // A scale that is not whole; the picture starts on a whole pixel.
        {600, 1000, 1000.f / 960, 18, 0, {18, 0}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " at " << c.window_point.x << "," << c.window_point.y);
        core::Letterbox lb = core::fit_letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale);
        EXPECT_FLOAT_EQ(lb.x, c.x);
        EXPECT_FLOAT_EQ(lb.y, c.y);
        Vec2 l = lb.to_logical(c.window_point);
        // An absolute tolerance, since some expected values are 0, where a relative one leaves
        // almost no room.
        EXPECT_NEAR(l.x, c.logical.x, 1e-3);
        EXPECT_NEAR(l.y, c.logical.y, 1e-3);
        EXPECT_EQ(core::in_picture(l), c.inside);
        Vec2 back = lb.to_physical(l);
        EXPECT_NEAR(back.x, c.window_point.x, 1e-3);
        EXPECT_NEAR(back.y, c.window_point.y, 1e-3);
    }
}

// The fractions are of the whole window, bars included: 0.1 * 1080 = 108 lies left of the
// picture's edge at 270, while 0.5 gives 540 - 270 = 270, the picture's middle.
TEST(Letterbox, TouchFractionsMapThroughTheBars) {
    core::Letterbox lb = core::fit_letterbox(1080, 960);
    EXPECT_FALSE(core::in_picture(lb.normalised_to_logical(0.1f, 0.5f)));
    Vec2 centre = lb.normalised_to_logical(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
}

// A which of 0 passes for a real mouse; SDL_TOUCH_MOUSEID there marks an event SDL made from a
// touch.
SDL_Event mouse_button(bool down, int x, int y, int button = 1, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.x = x;
    e.button.y = y;
    e.button.button = static_cast<Uint8>(button);
    e.button.which = which;
    return e;
}

// xrel and yrel are not filled in, so the relative movement the tests expect has to come from the
// positions the translator remembers.
SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// x and y are fractions of the window, not pixels. The default touch id only has to differ from
// SDL_MOUSE_TOUCHID, which marks touches made from a mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A window twice as wide as the picture: bars of 270 on each side.
class Translate : public ::testing::Test {
  protected:
    sdl::InputTranslator input;
    void SetUp() override { input.set_geometry(core::fit_letterbox(1080, 960)); }
    // The translator keeps its state between events and between calls, so order matters and a
    // second feed goes on where the first stopped. A dropped event adds nothing, which lets the
    // tests count what got through.
    std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events)
            input.translate(e, out);
        return out;
    }
};

// std::get throws when the event is of another kind, so a wrong kind fails the test instead of
// being misread.
const PointerEvent& pointer(const InputEvent& e) {
    return std::get<PointerEvent>(e);
}
const TouchEvent& touch(const InputEvent& e) {
    return std::get<TouchEvent>(e);
}

TEST_F(Translate, APressInABarIsDroppedWithItsWholeGesture) {
    // Over the picture the mouse still hovers; the release has no press.
    auto out =
        feed({mouse_button(true, 100, 500), mouse_motion(400, 500), mouse_button(false, 400, 500)});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(pointer(out[0]).kind, PointerEvent::Kind::Motion);
    auto touches =
        feed({finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f), finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
              finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    // A finger does not hover: this one went down at 0.05 * 1080 = 54, in the left bar, so moving
    // to the middle gives nothing either.
    EXPECT_TRUE(touches.empty());
    EXPECT_EQ(input.fingers_down(), 0u);
}

// The press at 370 is logical 100, inside the picture, and that alone decides for the whole
// gesture. Later positions are not clamped, and the release still arrives from the bar, so
// whatever was pressed is let go.
TEST_F(Translate, AGestureBegunInThePictureIsFollowedIntoTheBars) {
    auto out =
        feed({mouse_button(true, 370, 500), mouse_motion(100, 510), mouse_button(false, 90, 510)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(pointer(out[0]).kind, PointerEvent::Kind::Press);
    EXPECT_EQ(pointer(out[0]).position, (Vec2{100, 500}));
    EXPECT_EQ(pointer(out[1]).kind, PointerEvent::Kind::Motion);
    EXPECT_EQ(pointer(out[1]).position, (Vec2{-170, 510}));
    // Measured from the press, the last position before it: -170 - 100 = -270.
    EXPECT_EQ(pointer(out[1]).relative, (Vec2{-270, 10}));
    EXPECT_EQ(pointer(out[2]).kind, PointerEvent::Kind::Release);
    EXPECT_EQ(pointer(out[2]).position, (Vec2{-180, 510}));
}

TEST_F(Translate, HoverOnlyCountsOverThePicture) {
    auto out = feed({mouse_motion(100, 100), mouse_motion(300, 100)});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(pointer(out[0]).position, (Vec2{30, 100}));
}

// SDL_BUTTON_X1 is 4, the first number past the range. All three events lie inside the picture, so
// only the button number can drop one.
TEST_F(Translate, ButtonsOneToThreePassAndOthersDoNot) {
    auto out = feed({mouse_button(true, 400, 400, 3), mouse_button(false, 400, 400, 3),
                     mouse_button(true, 400, 400, SDL_BUTTON_X1)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(pointer(out[0]).button, 3);
    EXPECT_EQ(pointer(out[1]).button, 3);
}

// Every event here lies inside the picture, so only its device id can drop it. Let through, one
// tap would count twice, as the translator already makes pointer events from the first finger.
TEST_F(Translate, EventsSdlMakesUpFromTheOtherDeviceAreDropped) {
    auto out = feed({mouse_button(true, 400, 400, 1, SDL_TOUCH_MOUSEID),
                     mouse_motion(410, 400, SDL_TOUCH_MOUSEID),
                     mouse_button(false, 410, 400, 1, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                     finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(out.empty());
}

TEST_F(Translate, FingersKeepTheirIndexAndTheFirstAlsoPoints) {
    // Finger A down, B down, A up, C down (takes the free 0), B moves.
    auto out = feed({finger(SDL_FINGERDOWN, 10, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 11, 0.6f, 0.5f),
                     finger(SDL_FINGERUP, 10, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 12, 0.4f, 0.25f),
                     finger(SDL_FINGERMOTION, 11, 0.7f, 0.5f)});
    std::vector<std::pair<int, TouchEvent::Kind>> touches;
    std::vector<PointerEvent::Kind> pointers;
    for (const auto& e : out) {
        if (const auto* t = std::get_if<TouchEvent>(&e))
            touches.emplace_back(t->index, t->kind);
        else
            pointers.push_back(pointer(e).kind);
    }
    using K = TouchEvent::Kind;
    // A new finger takes the lowest free index, and lifting one does not renumber the others: B
    // stays 1 while C gets the 0 that A left.
    EXPECT_EQ(touches,
              (std::vector<std::pair<int, K>>{
                  {0, K::Press}, {1, K::Press}, {0, K::Release}, {0, K::Press}, {1, K::Drag}}));
    // Pointer events go with index 0, not with the oldest finger: C's press points although B was
    // down before it, and B's drag makes no pointer motion.
    EXPECT_EQ(pointers, (std::vector<PointerEvent::Kind>{PointerEvent::Kind::Press,
                                                         PointerEvent::Kind::Release,
                                                         PointerEvent::Kind::Press}));
    const TouchEvent& drag = touch(out.back());
    // 0.7 * 1080 - 270 = 486. The bar's width cancels out of the relative movement, 756 - 648 =
    // 108.
    EXPECT_NEAR(drag.position.x, 0.7f * 1080 - 270, 1e-3);
    EXPECT_NEAR(drag.relative.x, 0.1f * 1080, 1e-3);
    EXPECT_EQ(input.fingers_down(), 2u);
}

TEST_F(Translate, KeysAndRequests) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ж", sizeof(text.text.text));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto out = feed(
        {key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true),
         key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
         key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true), key(SDL_SCANCODE_RETURN, SDLK_RETURN),
         key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), key(SDL_SCANCODE_A, SDLK_a), text, quit});
    // Ten events go in and eight come out. The repeat of a held Escape is dropped, so one hold
    // goes back once, while Backspace's repeat passes. The A key gives nothing, as letters arrive
    // as text events.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_TRUE(std::holds_alternative<engine::BackRequest>(out[0]));
    EXPECT_TRUE(std::holds_alternative<engine::BackRequest>(out[1]));
    EXPECT_EQ(std::get<engine::KeyEvent>(out[2]).key, engine::Key::Backspace);
    EXPECT_EQ(std::get<engine::KeyEvent>(out[3]).key, engine::Key::Backspace);
    EXPECT_EQ(std::get<engine::KeyEvent>(out[4]).key, engine::Key::Enter);
    EXPECT_EQ(std::get<engine::KeyEvent>(out[5]).key, engine::Key::Enter);
    EXPECT_EQ(std::get<engine::TextEvent>(out[6]).utf8, "ж");
    EXPECT_TRUE(std::holds_alternative<engine::CloseRequest>(out[7]));
}

TEST(TranslateHighDensity, MousePointsBecomePixelsFirst) {
    // A 540 x 960 window in points drawn at twice the pixels.
    sdl::InputTranslator input;
    // The point 100 becomes pixel 200, which the letterbox scale of 2 takes back to 100; without
    // the first step it would come out as 50.
    input.set_geometry(core::fit_letterbox(1080, 1920), 2);
    std::vector<InputEvent> out;
    input.translate(mouse_button(true, 100, 200), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(pointer(out[0]).position, (Vec2{100, 200}));
}

}  // namespace
