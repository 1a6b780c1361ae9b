#include "game/home/puzzle_button.h"

#include "engine/app.h"
#include "game/board/square_color.h"
#include "game/global.h"
#include "game/screen_id.h"
#include "game/theme.h"

namespace game {

namespace {

// Where a tile's shadow shows: it lies 1 right and 4 down under the tile,
// with the same corners, so an opaque tile hides all of it but a band along
// the bottom and one down the right side, each as deep as a corner. Drawing
// only those spares blending the whole tile's area.
void draw_tile_shadow(engine::Canvas& canvas, engine::Rect tile, bool tile_opaque) {
    constexpr float kRadius = 18;
    constexpr engine::Vec2 kOffset{1, 4};
    const engine::Rect shadow{tile.x + kOffset.x, tile.y + kOffset.y, tile.w, tile.h};
    if (!tile_opaque) {
        canvas.fill_rounded_rect(shadow, kRadius, theme::tile_shadow);
        return;
    }
    const float band_top = tile.y + tile.h - kRadius;
    const engine::Rect bands[] = {
        {tile.x, band_top, tile.w + kOffset.x, kRadius + kOffset.y},
        {tile.x + tile.w - kRadius, tile.y, kRadius + kOffset.x, band_top - tile.y}};
    for (const engine::Rect& band : bands) {
        canvas.push_clip(band);
        canvas.fill_rounded_rect(shadow, kRadius, theme::tile_shadow);
        canvas.pop_clip();
    }
}

// A solved puzzle is tinted in the green of a selected square.
constexpr engine::Color kSolvedTint = square_fill(SquareColor::Selected);

// The tile's face: the shown number, and a line that says where it stands.
class PuzzleTile : public engine::Button {
  public:
    PuzzleTile(engine::Vec2 size, const PuzzleStatus& status)
        : Button("Button", size), status_(status) {}
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override {
        engine::Rect r = t.map(local_rect());
        bool locked = !is_reachable(status_);
        bool solved = status_ == PuzzleStatus::Complete;
        engine::Color face = t.paint(locked      ? theme::tile_face_locked
                                     : is_down() ? theme::tile_face_down
                                                 : theme::tile_face);
        draw_tile_shadow(canvas, r, face.a == 255);
        canvas.fill_rounded_rect(r, 18, face);
        if (status_ == PuzzleStatus::Open)
            canvas.stroke_rounded_rect(r, 18, 3, t.paint(theme::accent));
        engine::TextStyle num;
        num.size = 40;
        num.bold = true;
        num.color = t.paint(locked ? theme::tile_ink_locked : theme::ink);
        canvas.draw_text(text(), {r.x, r.y + 8, r.w, r.h * 0.6f}, num);
        engine::TextStyle note;
        note.size = 17;
        note.color = t.paint(locked   ? theme::tile_ink_locked
                             : solved ? theme::tile_ink_solved
                                      : theme::accent);
        const char* line = locked ? "locked" : solved ? "solved ✓" : "play";
        canvas.draw_text(line, {r.x, r.y + r.h * 0.62f, r.w, r.h * 0.3f}, note);
        if (locked) {
            // A small padlock in the corner.
            float s = r.w * 0.13f;
            engine::Rect body{r.x + r.w - s * 1.45f, r.y + s * 1.1f, s, s * 0.8f};
            engine::Color c = t.paint(theme::tile_ink_locked);
            canvas.stroke_rounded_rect(
                {body.x + s * 0.18f, body.y - s * 0.55f, s * 0.64f, s * 0.9f}, s * 0.3f, s * 0.14f,
                c);
            canvas.fill_rounded_rect(body, s * 0.15f, c);
        }
    }

  private:
    const PuzzleStatus& status_;
};

// The saved-game marker: a small badge on the tile's corner.
class SavedMarker : public engine::Node {
  public:
    SavedMarker() : Node("SavedMarker") {}
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override {
        engine::Rect r = t.map(engine::Rect{0, 0, 34, 34});
        canvas.fill_rounded_rect(r, r.w / 2, t.paint(theme::saved_marker));
        engine::TextStyle s;
        s.size = 18 * t.scale.y;
        s.bold = true;
        s.color = t.paint(theme::saved_marker_ink);
        canvas.draw_text("▶", r, s);
    }
};

}  // namespace

PuzzleButton::PuzzleButton(GameContext& ctx, int puzzle, engine::Vec2 size)
    : Control("PuzzleButton" + std::to_string(puzzle), size), ctx_(ctx), puzzle_(puzzle) {
    set_filter(Filter::Ignore);  // the inner button takes the touch
    Button_ = &add<PuzzleTile>(size, status_);
    Button_->on_down.connect([this] { _on_Button_button_down(); });
    Button_->on_up.connect([this] { _on_Button_button_up(); });
    marker_ = &add<SavedMarker>();
    marker_->set_position({size.x - 26, -8});
    marker_->hide();
    Sounds_ = &add<Sounds>(PUZZLE_BUTTON_SOUNDS, "PuzzleButton", ctx.sounds);
}

void PuzzleButton::set_tile_size(engine::Vec2 size) {
    set_size(size);
    Button_->set_size(size);
    marker_->set_position({size.x - 26, -8});
}

void PuzzleButton::ready() {
    Sounds_->apply(ctx_.global.get_sound());
    Button_->set_text(button_text_);
    refresh_status();
}

void PuzzleButton::set_button_text(std::string t) {
    button_text_ = std::move(t);
    if (is_inside_tree()) Button_->set_text(button_text_);
}

void PuzzleButton::set_status(PuzzleStatus s) {
    status_ = s;
    if (is_inside_tree()) refresh_status();
}

void PuzzleButton::refresh_status() {
    Button_->set_disabled(false);
    if (!is_reachable(status_)) {
        Button_->set_disabled(true);
    } else if (status_ == PuzzleStatus::Complete) {
        // Never taken back: no status leaves Complete during the screen's life.
        tint_ = kSolvedTint;
        Button_->set_tint(*tint_);
    }
}

void PuzzleButton::_on_Button_button_down() {
    mpos_ = app()->pointer_position();
}

void PuzzleButton::_on_Button_button_up() {
    wait(0.1, [this] {
        if (!_button_release_valid(app()->pointer_position())) return;
        ctx_.global.set_puzzle_number(puzzle_);
        app()->change_screen(screen_key(ScreenId::Crossword));
    });
}

bool PuzzleButton::_button_release_valid(engine::Vec2 p) const {
    return p.y > mpos_.y - 24 && p.y < mpos_.y + 24;
}

}  // namespace game
