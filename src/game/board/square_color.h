/*
 * Maps a square's colour state to its background fill; Plain leaves the switch and shares the
 * final white with any value that has no case.
 */
#pragma once

#include "engine/geometry.h"
#include "game/board/model/cell.h"

namespace game {

constexpr engine::Color square_fill(SquareColor c) {
    switch (c) {
        case SquareColor::Selected:
            return engine::rgb(0xb6d299);
        case SquareColor::Highlighted:
            return engine::rgb(0xc1deed);
        case SquareColor::Locked:
            return engine::rgb(0xf7ebba);
        case SquareColor::Plain:
            break;
    }
    return engine::rgb(0xffffff);
}

}  // namespace game
