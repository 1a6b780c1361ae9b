#pragma once

#include <array>

namespace game {

// The 32 letter keys in three rows, in the order of the standard Russian
// keyboard except that ъ opens the third row. Row 3 also holds the menu key
// on its left and Backspace on its right.
struct KeySpec {
    const char* name;
    const char* letter;
    float x;
    float y;
    float w;
};

inline constexpr float kClueRowY = 618;
inline constexpr float kKeyH = 80;
inline constexpr float kRow1Y = 686;
inline constexpr float kRow2Y = 778;
inline constexpr float kRow3Y = 870;
inline constexpr float kPitch12 = 534.f / 11;  // rows 1 and 2: 11 keys
inline constexpr float kPitch3 = 44;           // row 3: 10 keys between two specials
inline constexpr float kSpecialW = 43;
inline constexpr float kMenuKeyX = 3;
inline constexpr float kRow3X = 3 + kSpecialW + 4;
inline constexpr float kBackspaceX = kRow3X + 10 * kPitch3;

constexpr KeySpec key(const char* name, const char* letter, int row, int i) {
    if (row == 3) return {name, letter, kRow3X + i * kPitch3, kRow3Y, kPitch3 - 4};
    return {name, letter, 3 + i * kPitch12, row == 1 ? kRow1Y : kRow2Y, kPitch12 - 4};
}

inline constexpr std::array<KeySpec, 32> KEYBOARD = {
    key("Key", "й", 1, 0),     key("Key2", "ц", 1, 1),   key("Key3", "у", 1, 2),
    key("Key4", "к", 1, 3),    key("Key5", "е", 1, 4),   key("Key6", "н", 1, 5),
    key("Key7", "г", 1, 6),    key("Key8", "ш", 1, 7),   key("Key9", "щ", 1, 8),
    key("Key10", "з", 1, 9),   key("Key11", "х", 1, 10), key("Key21", "ф", 2, 0),
    key("Key22", "ы", 2, 1),   key("Key23", "в", 2, 2),  key("Key24", "а", 2, 3),
    key("Key25", "п", 2, 4),   key("Key26", "р", 2, 5),  key("Key27", "о", 2, 6),
    key("Key28", "л", 2, 7),   key("Key29", "д", 2, 8),  key("Key210", "ж", 2, 9),
    key("Key211", "э", 2, 10), key("Key30", "ъ", 3, 0),  key("Key31", "я", 3, 1),
    key("Key32", "ч", 3, 2),   key("Key33", "с", 3, 3),  key("Key34", "м", 3, 4),
    key("Key35", "и", 3, 5),   key("Key36", "т", 3, 6),  key("Key37", "ь", 3, 7),
    key("Key38", "б", 3, 8),   key("Key39", "ю", 3, 9),
};

}  // namespace game
