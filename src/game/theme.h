#pragma once

#include "engine/geometry.h"

namespace game::theme {

using engine::Color;
using engine::rgb;

// The four square colours, as the game stores and reports them.
inline constexpr const char* PLAIN = "ffffff";
inline constexpr const char* SELECTED = "b6d299";
inline constexpr const char* HIGHLIGHTED = "c1deed";
inline constexpr const char* LOCKED = "f7ebba";

inline constexpr Color background = rgb(0xeef1f6);
inline constexpr Color bar = rgb(0x27466e);
inline constexpr Color ink = rgb(0x1d2733);
inline constexpr Color ink_soft = rgb(0x5b6676);
inline constexpr Color blank_cell = rgb(0x2b3440);
inline constexpr Color square_edge = rgb(0x9aa6b6);
inline constexpr Color accent = rgb(0x3b6fb6);
inline constexpr Color key_face = rgb(0xffffff);
inline constexpr Color key_face_down = rgb(0xc9d6ea);
inline constexpr Color key_text = rgb(0x1d2733);
inline constexpr Color gold = rgb(0xf2b632);

// Home's puzzle tiles.
inline constexpr Color tile_face = rgb(0xffffff);
inline constexpr Color tile_face_down = rgb(0xe2e9f4);
inline constexpr Color tile_face_locked = rgb(0xd9dee6);
inline constexpr Color tile_ink_locked = rgb(0x8d96a3);
inline constexpr Color tile_ink_solved = rgb(0x2f7d3f);
inline constexpr Color tile_shadow{0, 0, 0, 30};
inline constexpr Color tile_solved_tint = rgb(0xb6d299);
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
