/*
 * Offers the hints and decides which of them can be pressed. The constructor writes the amounts
 * from the coins constants into the labels and makes each hint button hide the popup. There are
 * two ways to open it, with a word or without a selection, and each sets the reveal and check
 * buttons afresh, so nothing carries over from the last visit.
 */
#include "game/board/reveal_popup.h"

#include "game/coins.h"
#include "game/popup_kit.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kW = 440;
constexpr float kH = 550;

engine::Button& make(engine::Popup& p, const char* name, const std::string& text, float y,
                     engine::Color fill) {
    return popup_button(p, name, text.c_str(), {30, y, kW - 60, 64}, fill);
}
}  // namespace

RevealPopupg::RevealPopupg()
    : Popup("RevealPopupg", {kW, kH}, 12, theme::POPUP),
      RevealLetterButton(make(*this, "RevealLetterButton",
                              "Reveal letter  ·  " + coins::amount_text(coins::LETTER_HINT), 96,
                              theme::accent)),
      RevealWordButton(make(*this, "RevealWordButton",
                            "Reveal word  ·  " + coins::amount_text(coins::WORD_HINT), 176,
                            theme::accent)),
      RCVideoButton(make(*this, "RCVideoButton",
                         "Watch a video  ·  +" + coins::amount_text(coins::REWARD_VIDEO), 256,
                         theme::caution)),
      CheckWordButton(make(*this, "CheckWordButton", "Check word  ·  free", 336, theme::go)),
      RCCancelButton(make(*this, "RCCancelButton", "Cancel", 450, theme::quiet)) {
    RCVideoButton.hide();
    auto hide_me = [this] { hide(); };
    RevealLetterButton.on_pressed.connect(hide_me);
    RevealWordButton.on_pressed.connect(hide_me);
    RCVideoButton.on_pressed.connect(hide_me);
    CheckWordButton.on_pressed.connect(hide_me);
    centre();
}

// Both reveals are enabled first, and the later tests only take them away, so the order matters. A
// balance equal to the price is enough: at prices 1 and 3, 2 coins allow a letter but not a word.
void RevealPopupg::open_popup(bool completed, std::int64_t balance) {
    RevealLetterButton.set_disabled(false);
    RevealWordButton.set_disabled(false);
    CheckWordButton.set_disabled(completed);
    if (balance < coins::WORD_HINT) RevealWordButton.set_disabled(true);
    if (balance < coins::LETTER_HINT) RevealLetterButton.set_disabled(true);
    if (completed) {
        RevealLetterButton.set_disabled(true);
        RevealWordButton.set_disabled(true);
    }
    // The base name is needed, as the open_popup declared in this class hides the inherited one.
    Popup::open_popup();
}

void RevealPopupg::open_popup_no_selection() {
    RevealLetterButton.set_disabled(true);
    RevealWordButton.set_disabled(true);
    CheckWordButton.set_disabled(true);
    Popup::open_popup();
}

void RevealPopupg::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    // Drawn after the base so that it lies on top. spoken_text repeats these words and must change
    // with them.
    draw_popup_title(canvas, t, t.map(local_rect()), "Need a hint?", theme::ink);
}

}  // namespace game
