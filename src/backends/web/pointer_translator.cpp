/*
 * Restates each browser pointer event in the form the shared gesture tracker takes, and lets the
 * tracker append what it makes of it to the caller's vector. The geometry has to be set before
 * positions mean anything, and again whenever the canvas changes size.
 */
#include "backends/web/pointer_translator.h"

namespace web {

void PointerTranslator::set_geometry(const core::Letterbox& lb, float pixels_per_css) {
    letterbox_ = lb;
    gestures_.set_picture(lb.logical);
    pixels_per_css_ = pixels_per_css > 0 ? pixels_per_css : 1;
}

void PointerTranslator::translate(const BrowserPointer& p, std::vector<engine::InputEvent>& out) {
    core::RawPointer r;
    switch (p.kind) {
        case BrowserPointer::Kind::Down:
            r.kind = core::RawPointer::Kind::Down;
            break;
        case BrowserPointer::Kind::Move:
            r.kind = core::RawPointer::Kind::Move;
            break;
        case BrowserPointer::Kind::Up:
            r.kind = core::RawPointer::Kind::Up;
            break;
        case BrowserPointer::Kind::Cancel:
            r.kind = core::RawPointer::Kind::Cancel;
            break;
    }
    r.mouse = p.mouse;
    r.id = p.id;
    // The DOM counts buttons from 0 (primary, middle, secondary); the engine
    // as SDL does, from 1 (primary, middle, secondary).
    r.button = p.button + 1;
    // The letterbox is measured in backing store pixels, so the CSS position is scaled first: at a
    // ratio of 2, (100, 50) is looked up as (200, 100).
    r.at = letterbox_.to_logical({p.x * pixels_per_css_, p.y * pixels_per_css_});
    gestures_.feed(r, out);
}

}  // namespace web
