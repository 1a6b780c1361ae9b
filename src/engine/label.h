/*
 * Provides two basic drawn controls, a text and a filled rounded rectangle with an optional
 * border. Their setters only store values; draw() reads them afresh, so a change shows the next
 * time the control is drawn.
 */
#pragma once

#include <string>

#include "engine/control.h"

namespace engine {

class Label : public Control {
  public:
    Label(std::string name, Vec2 size, std::string text = {}, TextStyle style = {});

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    TextStyle& style() { return style_; }
    // Points at the live member: it is valid only while the label lives, and it follows later
    // set_text() calls.
    const std::string* text_ptr() const override { return &text_; }
    void draw(Canvas& canvas, const Transform& t) const override;

  private:
    std::string text_;
    TextStyle style_;
};

// A plain surface: a coloured, rounded rectangle that takes presses.
class Panel : public Control {
  public:
    Panel(std::string name, Vec2 size, Color fill, float radius = 0);
    void set_fill(Color c) { fill_ = c; }
    Color fill() const { return fill_; }
    void set_border(Color c, float width) {
        border_ = c;
        border_width_ = width;
    }
    void draw(Canvas& canvas, const Transform& t) const override;

  private:
    Color fill_;
    float radius_;
    Color border_;
    float border_width_ = 0;
};

}  // namespace engine
