#include "game/board/level_complete_popup.h"

#include <algorithm>
#include <cmath>

#include "game/board/top_bar.h"
#include "game/popup_kit.h"
#include "game/theme.h"
#include "game/words/say_word.h"

namespace game {

const char* const UNSAVED_FINISH_LINE =
    "Could not save this yet: it will be saved when storage works again.";

namespace {
// Upright: the panel of a 540 x 960 screen, narrower and shorter on a
// smaller one. Side by side: as wide as a landscape phone allows.
constexpr float kTallW = 500;
constexpr float kTallH = 820;
constexpr float kWideW = 900;
constexpr float kWideH = 640;
constexpr float kSideW = 320;  // the left column, side by side
constexpr float kListTop = 140;
constexpr float kButtonH = 64;
constexpr float kSideButtonH = 56;
// Under this height, side by side, the two buttons share one row.
constexpr float kStackedMinH = 330;
// The least height the popup keeps for itself on a very short screen, even
// if it then covers the top bar.
constexpr float kMinH = 260;
// No text of the popup is drawn smaller than this, in points.
constexpr float kMinText = 12;

engine::Button& make_button(engine::Popup& p, const char* name, const char* text,
                            engine::Color fill) {
    return popup_button(p, name, text, {0, 0, 10, kButtonH}, fill, 26);
}
}  // namespace

LevelCompletePopup::LevelCompletePopup(const Global& global)
    : Popup("LevelCompletePopup", {kTallW, kTallH}, 11, theme::POPUP),
      LCCCloseButton(make_button(*this, "LCCCloseButton", "Close", theme::go)),
      LCCBackButton(make_button(*this, "LCCBackButton", "Home", theme::accent)),
      global_(global),
      list_(add<ReviewList>("ReviewList")) {
    list_.on_word_tapped.connect([this](std::size_t i) { say(i); });
    centre();
}

void LevelCompletePopup::fit(const engine::View& view, engine::Vec2 room) {
    using engine::Rect;
    auto put = [](engine::Control& c, Rect r) {
        c.set_position({r.x, r.y});
        c.set_size({r.w, r.h});
    };
    // The top bar with the balance stays in view, so that the coins of the
    // finish are seen landing on it; as much room is left at the foot, so
    // that the popup stays centred.
    const float bar = top_bar_height(view);
    const float room_h = std::max(room.y - 2 * bar, std::min(room.y, kMinH));
    side_by_side_ = view.landscape();
    if (side_by_side_) {
        const float W = std::min(kWideW, room.x);
        const float H = std::min(kWideH, room_h);
        set_size({W, H});
        const float side = std::min(kSideW, std::floor(W * 0.4f));
        if (H >= kStackedMinH) {
            put(LCCBackButton, {20, H - 20 - kSideButtonH, side - 40, kSideButtonH});
            put(LCCCloseButton, {20, H - 32 - 2 * kSideButtonH, side - 40, kSideButtonH});
        } else {
            const float button_w = (side - 50) / 2;
            put(LCCCloseButton, {20, H - 20 - kSideButtonH, button_w, kSideButtonH});
            put(LCCBackButton, {30 + button_w, H - 20 - kSideButtonH, button_w, kSideButtonH});
        }
        put(list_, {side, 16, W - side - 16, H - 32});
    } else {
        const float W = std::min(kTallW, room.x);
        const float H = std::min(kTallH, room_h);
        set_size({W, H});
        const float button_w = (W - 60) / 2;
        put(LCCCloseButton, {20, H - 84, button_w, kButtonH});
        put(LCCBackButton, {W / 2 + 10, H - 84, button_w, kButtonH});
        put(list_, {12, kListTop, W - 24, H - 136 - kListTop});
    }
    list_.set_scroll(list_.scroll());
}

float LevelCompletePopup::text_w() const {
    return side_by_side_ ? list_.position().x : size().x;
}

void LevelCompletePopup::open_review(std::string title, const std::string& theme,
                                     std::vector<LearnerWord> words,
                                     std::vector<std::string> verdicts) {
    open_popup(theme, std::move(words));
    title_ = std::move(title);
    verdicts_ = std::move(verdicts);
    verdicts_.resize(words_.size());
    list_.show(words_, verdicts_);
}

void LevelCompletePopup::open_popup(const std::string& theme, std::vector<LearnerWord> words,
                                    bool saved) {
    title_ = "Puzzle solved!";
    verdicts_.clear();
    theme_ = theme;
    saved_ = saved;
    words_ = std::move(words);
    note_.clear();
    list_.show(words_, verdicts_);
    Popup::open_popup();
}

void LevelCompletePopup::say(std::size_t i) {
    if (i >= words_.size() || !app()) return;
    note_ = spoken_note(say_word(*app(), global_, words_[i].form));
}

std::optional<engine::Vec2> LevelCompletePopup::word_centre(std::size_t i) const {
    if (!is_visible_in_tree()) return std::nullopt;
    auto r = list_.word_rect(i);
    if (!r) return std::nullopt;
    return r->centre();
}

std::string LevelCompletePopup::spoken_text() const {
    std::string out = title_ + " ";
    out += theme_.empty() ? "Your words" : "Your words: " + theme_;
    out += saved_ ? ". Tap a word to hear it." : std::string(". ") + UNSAVED_FINISH_LINE;
    for (const LearnerWord& w : words_) {
        out += ' ' + w.form + ", " + w.gloss;
        if (!w.note.empty()) out += " (" + w.note + ")";
        out += '.';
    }
    if (!note_.empty()) out += ' ' + note_;
    return out;
}

void LevelCompletePopup::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    engine::Rect r = t.map(local_rect());
    const float W = text_w();
    draw_popup_title(canvas, t, {r.x, r.y, W * t.scale.x, r.h}, title_, theme::success_ink, 38);
    // Everything below in the popup's own units.
    engine::TextStyle sub;
    sub.size = 22;
    sub.min_size = kMinText;
    sub.wrap = true;
    sub.color = t.paint(theme::ink_soft);
    draw_local_text(canvas, t, theme_.empty() ? "Your words" : "Your words: " + theme_,
                    {20, 68, W - 40, 30}, sub);
    sub.size = 17;
    if (saved_) {
        draw_local_text(canvas, t, "Tap a word to hear it", {20, 96, W - 40, 40}, sub);
    } else {
        engine::TextStyle w = sub;
        w.bold = true;
        w.color = t.paint(theme::warning_ink);
        draw_local_text(canvas, t, UNSAVED_FINISH_LINE, {20, 96, W - 40, 40}, w);
    }
    if (!note_.empty()) {
        engine::TextStyle n = sub;
        n.color = t.paint(theme::warning_ink);
        const engine::Rect box =
            side_by_side_ ? engine::Rect{20, 140, W - 40, LCCCloseButton.position().y - 150}
                          : engine::Rect{20, list_.position().y + list_.size().y + 6, W - 40, 40};
        draw_local_text(canvas, t, note_, box, n);
    }
    // A hairline at each end of the list while it has more than it shows.
    if (list_.max_scroll() > 0) {
        const engine::Rect l{list_.position().x, list_.position().y, list_.size().x,
                             list_.size().y};
        const engine::Color edge = t.paint(theme::square_edge);
        canvas.fill_rect(t.map(engine::Rect{l.x, l.y - 1, l.w, 1}), edge);
        canvas.fill_rect(t.map(engine::Rect{l.x, l.y + l.h, l.w, 1}), edge);
    }
}

}  // namespace game
