#pragma once

#include "engine/control.h"

namespace engine {

// A view onto taller (or wider) content. Offsets are whole pixels, clamped to
// the range the content allows; children are drawn shifted and clipped.
class ScrollContainer : public Control {
  public:
    ScrollContainer(std::string name, Vec2 size);

    Node& content() const { return *content_; }
    void set_content_size(Vec2 s);
    Vec2 content_size() const { return content_size_; }
    int scroll_horizontal() const { return h_; }
    int scroll_vertical() const { return v_; }
    void set_scroll_horizontal(double value);
    void set_scroll_vertical(double value);
    int max_horizontal() const;
    int max_vertical() const;
    bool clips_children() const override { return true; }
    bool gui_input(const PointerEvent&) override { return false; }

  private:
    void place();
    Node* content_;
    Vec2 content_size_;
    int h_ = 0;
    int v_ = 0;
};

}  // namespace engine
