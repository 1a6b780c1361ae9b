#pragma once

#include <string_view>

namespace game {

// Where a puzzle stands on the Home screen. Default is not reachable and
// looks locked; no status leaves Complete during the screen's life.
enum class PuzzleStatus { Locked, Open, Complete, Default };

constexpr bool is_reachable(PuzzleStatus s) {
    return s == PuzzleStatus::Open || s == PuzzleStatus::Complete;
}

// The spelling the dump reports.
constexpr std::string_view status_name(PuzzleStatus s) {
    switch (s) {
        case PuzzleStatus::Locked:
            return "locked";
        case PuzzleStatus::Open:
            return "open";
        case PuzzleStatus::Complete:
            return "complete";
        case PuzzleStatus::Default:
            return "default";
    }
    return "";
}

}  // namespace game
