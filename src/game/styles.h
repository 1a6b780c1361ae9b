/*
 * Compile-time looks built on the colours of the theme. The plain button's look is the base: the
 * current tab copies its colours field by field, and the tab bar embeds that tab look, so a new
 * accent colour reaches both buttons and current tab. The order of definitions matters, since a
 * look must be defined before another takes values from it. Designated initializers must also
 * follow the order in which the engine's structs declare their fields.
 */
#pragma once
// The game's looks for the engine's controls, given to them as values.

#include "engine/button.h"
#include "engine/popup.h"
#include "engine/tab_bar.h"
#include "game/theme.h"

namespace game::theme {

// A plain button of the game: the accent face with white bold text.
inline constexpr engine::ButtonLook BUTTON{.fill = accent,
                                           .fill_down = rgb(0x2c5690),
                                           .fill_disabled = rgb(0xb8bcc4),
                                           .text = rgb(0xffffff),
                                           .text_disabled = rgb(0xeeeeee)};

// A toggle has a pale face with dark, left-aligned text, and its state shows in the switch
// colours. Its disabled fill equals the plain button's but is written out here, so changing one
// does not change the other.
inline constexpr engine::ToggleLook TOGGLE{.face = {.fill = rgb(0xf2f4f7),
                                                    .fill_down = rgb(0xdfe3ea),
                                                    .fill_disabled = rgb(0xb8bcc4),
                                                    .text = rgb(0x27313f),
                                                    .text_disabled = rgb(0x9aa0a8),
                                                    .text_size = 24,
                                                    .text_align = engine::HAlign::Left},
                                           .switch_on = rgb(0x6cc070),
                                           .switch_off = rgb(0x8a8f98),
                                           .knob = rgb(0xffffff)};

// A tab's name shrinks, rather than leave its tab, on a narrow phone.
inline constexpr engine::ButtonLook TAB_CURRENT{.fill = BUTTON.fill,
                                                .fill_down = BUTTON.fill_down,
                                                .fill_disabled = BUTTON.fill_disabled,
                                                .text = BUTTON.text,
                                                .text_disabled = BUTTON.text_disabled,
                                                .shrink_text = true,
                                                .min_text_size = 14};

// The other tabs have their own face and text colours but borrow the disabled ones from the plain
// button. Their shrinking and smallest text size repeat those of the current tab; if the two
// differed, a name could change size when its tab is selected.
inline constexpr engine::TabBarLook TABS{.current = TAB_CURRENT,
                                         .other = {.fill = rgb(0xe4e9f1),
                                                   .fill_down = rgb(0xd2d9e4),
                                                   .fill_disabled = BUTTON.fill_disabled,
                                                   .text = rgb(0x3b4a60),
                                                   .text_disabled = BUTTON.text_disabled,
                                                   .shrink_text = true,
                                                   .min_text_size = 14},
                                         .background = rgb(0xf4f6fa)};

// The dimmer and the shadow carry an alpha as their fourth value, so the screen shows through
// them: 120 of 255 covers a little under half.
inline constexpr engine::PopupLook POPUP{
    .dimmer = Color{16, 24, 40, 120}, .shadow = Color{0, 0, 0, 50}, .panel = rgb(0xffffff)};

}  // namespace game::theme
