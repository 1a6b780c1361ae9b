#pragma once

#include <array>

#include "engine/geometry.h"

namespace game {

// The 32 letter keys in three rows, in the order of the standard Russian
// keyboard except that ъ opens the third row. The menu key and Backspace
// stand at the ends of the third row where it has room for them, else
// together in a fourth row below it.
struct KeySpec {
    const char* name;
    const char* letter;
    int row;  // 1 to 3
    int i;    // from the left
};

inline constexpr std::array<KeySpec, 32> KEYBOARD = {{
    {"Key", "й", 1, 0},    {"Key2", "ц", 1, 1},    {"Key3", "у", 1, 2},   {"Key4", "к", 1, 3},
    {"Key5", "е", 1, 4},   {"Key6", "н", 1, 5},    {"Key7", "г", 1, 6},   {"Key8", "ш", 1, 7},
    {"Key9", "щ", 1, 8},   {"Key10", "з", 1, 9},   {"Key11", "х", 1, 10}, {"Key21", "ф", 2, 0},
    {"Key22", "ы", 2, 1},  {"Key23", "в", 2, 2},   {"Key24", "а", 2, 3},  {"Key25", "п", 2, 4},
    {"Key26", "р", 2, 5},  {"Key27", "о", 2, 6},   {"Key28", "л", 2, 7},  {"Key29", "д", 2, 8},
    {"Key210", "ж", 2, 9}, {"Key211", "э", 2, 10}, {"Key30", "ъ", 3, 0},  {"Key31", "я", 3, 1},
    {"Key32", "ч", 3, 2},  {"Key33", "с", 3, 3},   {"Key34", "м", 3, 4},  {"Key35", "и", 3, 5},
    {"Key36", "т", 3, 6},  {"Key37", "ь", 3, 7},   {"Key38", "б", 3, 8},  {"Key39", "ю", 3, 9},
}};

// What a keyboard must give a finger, in logical units.
struct KeySizes {
    float key_h = 80;        // every row
    float min_key_w = 30;    // a letter key
    float min_special = 44;  // the menu key and Backspace, both ways
};

struct KeyboardPlan {
    std::array<engine::Rect, 32> keys;
    engine::Rect menu;
    engine::Rect backspace;
    int rows = 3;
    float height = 0;
};

// The keys in a band `width` wide with its top left at `origin`.
KeyboardPlan plan_keyboard(engine::Vec2 origin, float width, const KeySizes& sizes);

// The rows that plan_keyboard() will use for that width.
int keyboard_rows(float width, const KeySizes& sizes);

}  // namespace game
