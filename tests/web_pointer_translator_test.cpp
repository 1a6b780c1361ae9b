// The page's Pointer Events as the engine hears them: one touch index per
// finger, the mouse as the pointer alone, nothing from the letterbox bars.
#include "backends/web/pointer_translator.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using engine::InputEvent;
using engine::PointerEvent;
using engine::TouchEvent;
using web::BrowserPointer;
using Kind = BrowserPointer::Kind;

// A phone's portrait screen: 390 x 844 CSS pixels at 3 pixels each, so the
// picture (scale 2.1667) has bars above and below it.
struct Phone {
    web::PointerTranslator t;
    Phone() { t.set_geometry(core::fit_letterbox(1170, 2532), 3); }
    std::vector<InputEvent> send(Kind kind, int id, float x, float y, bool mouse = false) {
        std::vector<InputEvent> out;
        t.translate(BrowserPointer{kind, id, mouse, 0, x, y}, out);
        return out;
    }
};

// CSS pixels of a logical point on that phone.
constexpr float kScale = 1170.f / 540.f;
constexpr float kTop = 226;  // floor((2532 - 960 * kScale) / 2), in pixels
float css_x(float x) {
    return x * kScale / 3;
}
float css_y(float y) {
    return (kTop + y * kScale) / 3;
}

TEST(WebPointerTranslator, EachFingerHasItsIndexAndTheFirstDrivesThePointer) {
    Phone p;
    auto down = p.send(Kind::Down, 17, css_x(100), css_y(200));
    ASSERT_EQ(down.size(), 2u);
    auto touch = std::get<TouchEvent>(down[0]);
    EXPECT_EQ(touch.index, 0);
    EXPECT_NEAR(touch.position.x, 100, 0.01);
    EXPECT_NEAR(touch.position.y, 200, 0.01);
    EXPECT_EQ(std::get<PointerEvent>(down[1]).kind, PointerEvent::Kind::Press);

    // A second finger is a touch only, with the next index.
    auto second = p.send(Kind::Down, 42, css_x(300), css_y(200));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(std::get<TouchEvent>(second[0]).index, 1);
    auto drag = p.send(Kind::Move, 42, css_x(320), css_y(200));
    ASSERT_EQ(drag.size(), 1u);
    EXPECT_EQ(std::get<TouchEvent>(drag[0]).kind, TouchEvent::Kind::Drag);
    EXPECT_NEAR(std::get<TouchEvent>(drag[0]).relative.x, 20, 0.01);

    // The first lifts (a cancel lifts too); a new finger takes the free index 0.
    auto lift = p.send(Kind::Cancel, 17, css_x(100), css_y(200));
    ASSERT_EQ(lift.size(), 2u);
    EXPECT_EQ(std::get<TouchEvent>(lift[0]).kind, TouchEvent::Kind::Release);
    EXPECT_EQ(std::get<PointerEvent>(lift[1]).kind, PointerEvent::Kind::Release);
    auto third = p.send(Kind::Down, 99, css_x(50), css_y(50));
    EXPECT_EQ(std::get<TouchEvent>(third[0]).index, 0);
    EXPECT_EQ(p.t.fingers_down(), 2u);
}

TEST(WebPointerTranslator, PressesInTheBarsAreIgnoredWithTheirWholeGesture) {
    Phone p;
    float bar = kTop / 2 / 3;  // halfway up the top bar
    EXPECT_TRUE(p.send(Kind::Down, 5, css_x(270), bar).empty());
    EXPECT_TRUE(p.send(Kind::Move, 5, css_x(270), css_y(300)).empty());
    EXPECT_TRUE(p.send(Kind::Up, 5, css_x(270), css_y(300)).empty());
    EXPECT_TRUE(p.send(Kind::Down, 1, css_x(270), bar, true).empty());
    EXPECT_TRUE(p.send(Kind::Up, 1, css_x(270), css_y(300), true).empty());
    // A gesture that began in the picture is followed into the bar.
    p.send(Kind::Down, 6, css_x(270), css_y(10));
    auto out = p.send(Kind::Up, 6, css_x(270), bar);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_LT(std::get<TouchEvent>(out[0]).position.y, 0);
}

TEST(WebPointerTranslator, TheMouseIsThePointerAloneWithItsButton) {
    Phone p;
    std::vector<InputEvent> out;
    p.t.translate(BrowserPointer{Kind::Down, 1, true, 2, css_x(10), css_y(10)}, out);
    ASSERT_EQ(out.size(), 1u);
    auto press = std::get<PointerEvent>(out[0]);
    EXPECT_EQ(press.button, 3);  // the DOM's secondary button, SDL's numbering
    out.clear();
    p.t.translate(BrowserPointer{Kind::Move, 1, true, -1, css_x(20), css_y(10)}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<PointerEvent>(out[0]).button, 3);
    EXPECT_EQ(p.t.fingers_down(), 0u);
}

}  // namespace
