#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace engine {

// A list of handlers run in connection order. Controls hold one per event,
// so that a popup and its screen can both answer one press.
template <class... Args>
class Signal {
  public:
    void connect(std::function<void(Args...)> f) { slots_.push_back(std::move(f)); }
    void emit(Args... args) const {
        // Copy: a handler may connect further handlers.
        auto slots = slots_;
        for (auto& s : slots)
            s(args...);
    }
    bool empty() const { return slots_.empty(); }

  private:
    std::vector<std::function<void(Args...)>> slots_;
};

// A node with a rectangle at its origin that may take pointer input.
class Control : public Node {
  public:
    enum class Filter { Stop, Ignore };

    explicit Control(std::string name = {}, Vec2 size = {});

    Vec2 size() const { return size_; }
    void set_size(Vec2 s);
    Rect local_rect() const { return {0, 0, size_.x, size_.y}; }
    Rect screen_rect() const;

    bool disabled() const { return disabled_; }
    void set_disabled(bool d) { disabled_ = d; }
    Filter filter() const { return filter_; }
    void set_filter(Filter f) {
        if (filter_ != f) {
            filter_ = f;
            mark_changed();
        }
    }

    Control* as_control() override { return this; }
    const Control* as_control() const override { return this; }

    // Whether a point on the screen hits this control, for input: inside its
    // rectangle and inside every container around it that clips; anywhere,
    // while it is shown, for a control that covers the screen. The app keeps
    // the rectangles between moves, so these two say all there is.
    bool hit(Vec2 screen_point) const;
    // Popups and overlays take every touch while they show.
    virtual bool covers_screen() const { return false; }
    // A pointer event for this control; true when it takes the event. While a
    // control holds the pointer (after a press), it receives every pointer
    // event up to the release, wherever the pointer is.
    virtual bool gui_input(const PointerEvent& e);
    virtual bool holds_pointer() const { return false; }
    // Containers that scroll clip what they hold.
    virtual bool clips_children() const { return false; }

    // Text shown by the control, where it has one (labels, buttons).
    virtual const std::string* text_ptr() const { return nullptr; }

  private:
    Vec2 size_;
    bool disabled_ = false;
    Filter filter_ = Filter::Stop;
};

}  // namespace engine
