/*
 * Builds a paged how-to popup whose pages come from a fixed table of tips. The page index is the
 * shared state: opening resets it, the Next button advances it, and each change is followed by a
 * redraw of the tip, the counter and the button's text. Closing leaves the index as it was.
 */
#include "game/board/how_to_popup.h"

#include <array>

#include "game/popup_kit.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kW = 440;
constexpr float kH = 400;

constexpr std::array<const char*, 5> kTips = {
    "Tap a square to choose its word. Tap it again to turn between across and down.",
    "Type the letters on the keyboard. ⌫ takes the last one back.",
    "‹ and › go to the previous and the next clue.",
    "The coins at the top open the hints: a letter, a word, or Check word, which is free.",
    "☰ opens the pause menu: sound, word cards, this how-to, start over and Home.",
};
// Index into kTips of the tip that mentions coins; it must follow that tip if the table is
// reordered.
constexpr std::size_t kHintTip = 3;
constexpr const char* kFreeHintTip =
    "Hint at the top opens the hints, all free here: a letter, a word, or Check word.";

engine::Label& text_label(engine::Popup& p, const char* name, engine::Rect r, float size,
                          engine::Color color) {
    engine::TextStyle s;
    s.size = size;
    s.color = color;
    s.wrap = true;
    s.min_size = 14;
    auto& l = p.add<engine::Label>(name, engine::Vec2{r.w, r.h}, "", s);
    l.set_position({r.x, r.y});
    return l;
}
}  // namespace

// The text is 380 wide, 30 in from each side; the buttons span 30 to 210 and 230 to 410 of the
// 440.
HowToPopup::HowToPopup()
    : Popup("HowToPopup", {kW, kH}, 12, theme::POPUP),
      HowToText(text_label(*this, "HowToText", {30, 90, kW - 60, 140}, 26, theme::ink)),
      HowToPage(text_label(*this, "HowToPage", {30, 236, kW - 60, 30}, 18, theme::ink_soft)),
      HowToNextButton(
          popup_button(*this, "HowToNextButton", "Next", {230, 300, 180, 64}, theme::go)),
      HowToSkipButton(
          popup_button(*this, "HowToSkipButton", "Skip", {30, 300, 180, 64}, theme::quiet)) {
    HowToNextButton.on_pressed.connect([this] {
        // With five tips, page_ 4 gives 5 >= 5 and closes, so page_ never runs past the table.
        if (page_ + 1 >= kTips.size()) {
            hide();
            return;
        }
        ++page_;
        show_page();
    });
    HowToSkipButton.on_pressed.connect([this] { hide(); });
    show_page();
    centre();
}

std::size_t HowToPopup::page_count() {
    return kTips.size();
}

void HowToPopup::open_popup() {
    page_ = 0;
    show_page();
    Popup::open_popup();
}

void HowToPopup::show_page() {
    // Only the hint page is swapped, so the page count stays the same.
    HowToText.set_text(free_hints_ && page_ == kHintTip ? kFreeHintTip : kTips[page_]);
    HowToPage.set_text(std::to_string(page_ + 1) + " / " + std::to_string(kTips.size()));
    HowToNextButton.set_text(page_ + 1 < kTips.size() ? "Next" : "Got it");
}

void HowToPopup::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    draw_popup_title(canvas, t, t.map(local_rect()), "How to play", theme::ink);
}

}  // namespace game
