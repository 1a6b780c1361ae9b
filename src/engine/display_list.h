#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// A frame kept as the calls that draw it, to tell whether the next frame
// looks any different, and to draw it on the real canvas only when it does.
// Text is measured by the canvas it will be drawn on.
class DisplayList : public Canvas {
  public:
    // Starts a new frame that will be drawn on `target`.
    void start(Canvas& target);
    // The whole frame. A canvas that keeps pictures (Canvas::keeps_picture)
    // copies them, after drawing into them again where they lag behind; one
    // that changed since `before` (the frame the canvas showed last, when
    // given) is drawn as it is until it comes twice the same.
    void replay(Canvas& target, const DisplayList* before = nullptr) const;
    // Only what reaches into `areas`, each clipped to it, over the clear
    // colour (see Canvas::begin_area); the pixels outside are left as they
    // are. Kept pictures are not copied but noted as lagging there, when
    // they showed `before`, the frame the canvas showed last.
    void replay(Canvas& target, const std::vector<Rect>& areas,
                const DisplayList* before = nullptr) const;
    std::size_t size() const { return ops_.size(); }

    // Where this frame's pixels may differ from `before`'s, in logical units:
    // the places of what one draws and the other does not (as a diff of the
    // two lists, so that what stays in the same order is not counted).
    // Nothing when the whole picture must go again (another clear colour,
    // or too many changes to be worth finding).
    std::optional<std::vector<Rect>> damage_since(const DisplayList& before) const;
    friend bool operator==(const DisplayList& a, const DisplayList& b) { return a.ops_ == b.ops_; }
    // The digest of what draws the last popup's backdrop (see
    // Canvas::backdrop_ends), when the frame has one.
    std::optional<std::size_t> backdrop_key() const;

    void clear(Color c) override;
    void fill_rect(Rect r, Color c) override;
    void fill_rounded_rect(Rect r, float radius, Color c) override;
    void stroke_rounded_rect(Rect r, float radius, float width, Color c) override;
    void draw_text(std::string_view utf8, Rect box, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, float size, bool bold) override;
    void push_clip(Rect r) override;
    void pop_clip() override;
    void backdrop_ends() override;
    void picture_starts(int id) override;
    void picture_ends() override;

  private:
    enum class Kind {
        Clear,
        Rect,
        RoundedRect,
        Stroke,
        Text,
        PushClip,
        PopClip,
        Backdrop,
        PictureStart,
        PictureEnd
    };
    struct Op {
        Kind kind = Kind::Clear;
        Rect rect;
        Color color;
        float radius = 0;
        float width = 0;
        int id = 0;  // of a picture
        std::string text;
        TextStyle style;
        Rect clip = kEverywhere;  // the clips around it, narrowed
        std::size_t hash = 0;     // of all the above, to compare lists fast
        Rect reach;               // see reach()
        friend bool operator==(const Op&, const Op&) = default;
    };
    static constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
    Op& push(Kind kind, Rect rect, Color color);
    void seal(Op& op) const;
    // The pixels an op may touch, within its clip.
    static Rect reach(const Op& op) { return op.reach; }
    static Rect reach_of(const Op& op);
    // The last popup's backdrop outside any clip: where it ends, and the
    // digest of the ops that draw it.
    struct Backdrop {
        std::size_t end;
        std::size_t key;
    };
    std::optional<Backdrop> backdrop() const;
    // The largest opaque fill after op `i` that nothing clips: it hides
    // what a clear at `i` would paint under it.
    const Op* largest_cover(std::size_t i) const;
    // What the op after `i` covers, when it is an opaque fill that nothing
    // clips (a popup's panel after its backdrop).
    Covered covered_after(std::size_t i) const;
    // Draws op `i` for a replay; false for one that draws nothing.
    void draw_op(Canvas& target, const Op& op) const;
    static bool paints(const Op& op);

    // A kept picture's ops, from its start to its end, all they may touch,
    // and the digest of all that draws there (what lies under it too).
    struct Picture {
        std::size_t start;
        std::size_t end;
        int id;
        Rect bounds;
        std::size_t key;
        bool kept = false;  // by the canvas of the replay
    };
    // Every opaque fill after the clear at `i`, up to `last`, cut to its
    // clips, but those in pictures `kept` copies: together they hide what
    // that clear would paint under them.
    std::vector<Covered> covers_after(std::size_t i, std::size_t last,
                                      const std::vector<Picture>& kept) const;
    Color clear_color() const;
    const std::vector<Picture>& pictures() const;
    // Asks the canvas which pictures it keeps and, in a whole frame, draws
    // into them again where they lag; before the frame's own drawing.
    std::vector<Picture> prepare_pictures(Canvas& target, const std::vector<Rect>* areas,
                                          const DisplayList* before) const;
    // One area of a picture, drawn into its pixels: what lies under it, and
    // it.
    void draw_picture_area(Canvas& target, const Picture& p, Rect area) const;
    // Ops from..to that can reach the area, with every clip among them.
    void draw_near(Canvas& target, std::size_t from, std::size_t to, Rect area) const;
    void replay_area(Canvas& target, Rect area) const;

    std::vector<Op> ops_;
    // Worked out on first use after the recording (a flag beside the list,
    // not an optional of it, which GCC 12 misreads as used uninitialised).
    mutable std::vector<Picture> pictures_;
    mutable bool pictures_known_ = false;
    std::optional<std::size_t> last_backdrop_;  // the index of the last Backdrop op
    std::vector<Rect> clips_;                   // while recording
    Canvas* measure_ = nullptr;
};

}  // namespace engine
