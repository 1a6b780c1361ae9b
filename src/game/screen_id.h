#pragma once

#include <string>
#include <string_view>

namespace game {

enum class ScreenId { Home, Crossword };

// The engine builds screens by name; this is that name.
constexpr std::string_view screen_name(ScreenId s) {
    return s == ScreenId::Crossword ? "Crossword" : "Home";
}

// Any name the game does not know builds Home, where every run starts.
constexpr ScreenId screen_named(std::string_view name) {
    return name == screen_name(ScreenId::Crossword) ? ScreenId::Crossword : ScreenId::Home;
}

inline std::string screen_key(ScreenId s) {
    return std::string(screen_name(s));
}

}  // namespace game
