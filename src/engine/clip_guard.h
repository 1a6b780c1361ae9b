/*
 * Wraps a canvas so that drawing reaches it unchanged while pushes and pops are counted on the
 * way. A balanced draw leaves depth() as it was before, so comparing the two values shows a
 * missing or extra pop. A Canvas virtual with a default body needs its own forwarding override
 * here, or the default runs instead of the inner canvas's version.
 */
#pragma once

#include "engine/canvas.h"

namespace engine {

// Passes every call through to a canvas and counts the clips, so that the
// app can tell which node's draw left the clip stack unbalanced. Used in
// debug builds only.
class ClipGuard : public Canvas {
  public:
    explicit ClipGuard(Canvas& inner) : inner_(inner) {}

    int depth() const { return depth_; }

    void clear(Color c) override { inner_.clear(c); }
    // Forwarded as it is, because the default would fall back to clear() and lose the hidden
    // rectangle.
    void clear_except(Color c, Rect hidden) override { inner_.clear_except(c, hidden); }
    bool clear_around(Color c, const std::vector<Covered>& hidden) override {
        return inner_.clear_around(c, hidden);
    }
    void fill_rect(Rect r, Color c) override { inner_.fill_rect(r, c); }
    void fill_rounded_rect(Rect r, float radius, Color c) override {
        inner_.fill_rounded_rect(r, radius, c);
    }
    void stroke_rounded_rect(Rect r, float radius, float width, Color c) override {
        inner_.stroke_rounded_rect(r, radius, width, c);
    }
    void draw_text(std::string_view utf8, Rect box, const TextStyle& style) override {
        inner_.draw_text(utf8, box, style);
    }
    Vec2 measure_text(std::string_view utf8, float size, bool bold) override {
        return inner_.measure_text(utf8, size, bold);
    }
    void push_clip(Rect r) override;
    void pop_clip() override;
    void backdrop_ends() override { inner_.backdrop_ends(); }
    bool draw_kept_backdrop(std::size_t key, const Covered& over) override {
        return inner_.draw_kept_backdrop(key, over);
    }
    void keep_backdrop(std::size_t key) override { inner_.keep_backdrop(key); }
    bool wants_backdrop(std::size_t key) override { return inner_.wants_backdrop(key); }
    void picture_starts(int id) override { inner_.picture_starts(id); }
    void picture_ends() override { inner_.picture_ends(); }

  private:
    // Held by reference and not owned: the canvas must outlive the guard.
    Canvas& inner_;
    // Counts only clips pushed through this guard, not those already on the inner canvas.
    int depth_ = 0;
};

}  // namespace engine
