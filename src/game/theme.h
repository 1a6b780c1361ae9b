#pragma once

#include "engine/geometry.h"

namespace game::theme {

using engine::Color;
using engine::rgb;

inline constexpr Color background = rgb(0xeef1f6);
inline constexpr Color bar = rgb(0x27466e);
inline constexpr Color ink = rgb(0x1d2733);
inline constexpr Color ink_soft = rgb(0x5b6676);
inline constexpr Color blank_cell = rgb(0x2b3440);
inline constexpr Color square_edge = rgb(0x9aa6b6);
inline constexpr Color accent = rgb(0x3b6fb6);
// Under a letter that Check word found wrong: a mark, not a square colour.
inline constexpr Color check_mark = rgb(0xd0342c);
inline constexpr Color key_face = rgb(0xffffff);
inline constexpr Color key_face_down = rgb(0xc9d6ea);
inline constexpr Color key_text = rgb(0x1d2733);
inline constexpr Color gold = rgb(0xf2b632);
// A pressed face: the colour multiplied by this grey.
inline constexpr Color pressed_shade = rgb(0xc0c0c0);
inline constexpr Color on_bar = rgb(0xffffff);  // titles on the top bar
inline constexpr Color menu_button = rgb(0x3a5f8f);
inline constexpr Color menu_button_down = rgb(0x2c4a70);
// Popup buttons by the kind of their action.
inline constexpr Color go = rgb(0x4a9d5b);           // continue, confirm
inline constexpr Color caution = rgb(0xd9822b);      // start over, watch a video
inline constexpr Color quiet = rgb(0x8a93a3);        // cancel, not now
inline constexpr Color success_ink = rgb(0x2f7d3f);  // "Puzzle solved!"
inline constexpr Color warning_ink =
    rgb(0xb0552b);                                // a note under a list: why a word was not heard
inline constexpr Color list_row = rgb(0xf1f4f8);  // every other row of a list
// The board's own panels and keys.
inline constexpr Color zoom_button = rgb(0x5b86c4);
inline constexpr Color keyboard_panel = rgb(0xd5dbe4);
inline constexpr Color clue_panel = rgb(0xffffff);
inline constexpr Color special_key = rgb(0xaab6c8);
inline constexpr Color special_key_down = rgb(0x8c9ab0);

// Home's puzzle tiles.
inline constexpr Color tile_face = rgb(0xffffff);
inline constexpr Color tile_face_down = rgb(0xe2e9f4);
inline constexpr Color tile_face_locked = rgb(0xd9dee6);
inline constexpr Color tile_ink_locked = rgb(0x8d96a3);
inline constexpr Color tile_ink_solved = rgb(0x2f7d3f);
inline constexpr Color tile_shadow{0, 0, 0, 30};
inline constexpr Color saved_marker = rgb(0xe8833a);
inline constexpr Color saved_marker_ink = rgb(0xffffff);

// Layout of the 540 x 960 portrait screen.
inline constexpr float SCREEN_W = 540;
inline constexpr float SCREEN_H = 960;
inline constexpr float TOP_BAR_H = 60;
inline constexpr float BOARD_BOTTOM = 612;  // the board area ends above the clue row
inline constexpr float CELL = 64;           // grid pitch in layout units
inline constexpr float CELL_DRAWN = 60;     // a square leaves a thin gap to its neighbours

}  // namespace game::theme
