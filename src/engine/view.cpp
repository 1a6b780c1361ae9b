/*
 * Scales window pixels and insets to logical units by the shorter side: 720 by 1280 gives 1.125,
 * so 640 by about 1138.
 */
#include "engine/view.h"

#include <algorithm>

namespace engine {

View fit_view(float w, float h, Insets safe) {
    w = std::max(w, 1.f);
    h = std::max(h, 1.f);
    View v;
    v.scale = std::clamp(std::min(w, h) / 640.f, 1.f, 1.25f);
    v.size = {w / v.scale, h / v.scale};
    v.safe = {safe.top / v.scale, safe.right / v.scale, safe.bottom / v.scale, safe.left / v.scale};
    return v;
}

}  // namespace engine
