#pragma once

#include <string>
#include <string_view>

namespace game {

enum class ScreenId { Home, Crossword, Words, Practice };

// The engine builds screens by name; this is that name.
constexpr std::string_view screen_name(ScreenId s) {
    switch (s) {
        case ScreenId::Crossword:
            return "Crossword";
        case ScreenId::Words:
            return "Words";
        case ScreenId::Practice:
            return "Practice";
        case ScreenId::Home:
            break;
    }
    return "Home";
}

// Any name the game does not know builds Home, where every run starts.
constexpr ScreenId screen_named(std::string_view name) {
    for (ScreenId s : {ScreenId::Crossword, ScreenId::Words, ScreenId::Practice}) {
        if (name == screen_name(s)) return s;
    }
    return ScreenId::Home;
}

inline std::string screen_key(ScreenId s) {
    return std::string(screen_name(s));
}

}  // namespace game
