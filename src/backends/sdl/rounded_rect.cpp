#include "backends/sdl/rounded_rect.h"

#include "backends/sdl/surface_fill.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sdl {

namespace {
// Pixels of the largest see-through shape kept as drawn over a plain colour:
// two such copies of a tile's shadow take about 100 kB, a screen's dimmer
// is never over one colour.
constexpr int kMostOverPlain = 128 * 128;

bool kept_over_plain(const core::ShapeKey& key) {
    return (key.rgba & 0xFFu) < 255 && key.w * key.h <= kMostOverPlain;  // see-through
}
}  // namespace

RoundedRects::Corners* RoundedRects::corners(const core::ShapeKey& key) {
    long long k = static_cast<long long>(key.radius_q) * 4096 + key.border;
    if (Corners* c = corners_.find(k)) return c;
    core::CornerMask mask = core::corner_mask(key.radius(), key.border);
    if (mask.box == 0) return nullptr;
    return &corners_.insert(k, Corners{{}, std::move(mask)});
}

SDL_Texture* RoundedRects::texture_of(Corners& c) {
    if (c.texture) return c.texture.get();
    // Made only for drawing through the renderer: white, the mask as alpha.
    int side = c.mask.side();
    std::vector<Uint32> pixels(c.mask.coverage.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<Uint32>(c.mask.coverage[i]) << 24 | 0xFFFFFFu;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    c.texture.reset(t);
    return t;
}

RoundedRects::Painted& RoundedRects::painted(const core::ShapeKey& key, SDL_Color color,
                                             const SDL_PixelFormat& format) {
    Painted* p = shapes_.find(key);
    if (!p) {
        Painted made{core::shape_spans(key.w, key.h, key.radius(), key.border), 0, {}, {}};
        std::size_t cost = made.spans.bytes() + made.spans.coverage.size() * sizeof(Uint32);
        if (kept_over_plain(key))
            cost += 2 * static_cast<std::size_t>(key.w * key.h) * sizeof(Uint32);
        p = &shapes_.insert(key, std::move(made), cost);
    }
    if (p->format != format.format || p->edge.size() != p->spans.coverage.size()) {
        p->format = format.format;
        p->over_plain = {};
        p->edge.clear();
        p->edge.reserve(p->spans.coverage.size());
        for (Uint8 c : p->spans.coverage)
            p->edge.push_back(edge_pixel(format, color, c));
    }
    return *p;
}

void RoundedRects::draw(const SDL_Rect& r, float radius, int width, SDL_Color color) {
    auto key = core::shape_key(r.w, r.h, radius, width, {color.r, color.g, color.b, color.a});
    if (!key) return;
    if (key->radius_q * 2 < core::ShapeKey::kRadiusSteps && key->border == 0) {
        solid_.fill(r, color);  // square: a plain rectangle
        return;
    }
    // Straight into the picture where it can be: SDL's own blit of a tinted
    // texture costs several times as much, and gives the same pixels.
    bool drawn =
        key->w <= core::ShapeSpans::kWidest && solid_.in_surface([&](SDL_Surface* surface) {
            Painted& p = painted(*key, color, *surface->format);
            if (kept_over_plain(*key) && copy_shape_over_plain(surface, r.x, r.y, p.spans,
                                                               p.edge.data(), color, p.over_plain))
                return true;
            return blend_spans(surface, r.x, r.y, p.spans, p.edge.data(), color);
        });
    if (!drawn) draw_through_sdl(r, *key, color);
}

void RoundedRects::draw_through_sdl(const SDL_Rect& r, const core::ShapeKey& key, SDL_Color color) {
    Corners* c = corners(key);
    SDL_Texture* t = c ? texture_of(*c) : nullptr;
    if (!t) {
        solid_.fill(r, color);
        return;
    }
    // Each corner is cut down to half the shape where the shape is smaller
    // than two corners, and always lines up with its own outer edges: a
    // pixel takes its coverage from the corner nearest to it.
    int width = key.border;
    int box = c->mask.box;
    int left = std::min(box, r.w / 2);
    int right = std::min(box, r.w - left);
    int top = std::min(box, r.h / 2);
    int bottom = std::min(box, r.h - top);
    int x1 = r.x + r.w;
    int y1 = r.y + r.h;
    int side = c->mask.side();
    const SDL_Rect src[4] = {{0, 0, left, top},
                             {side - right, 0, right, top},
                             {0, side - bottom, left, bottom},
                             {side - right, side - bottom, right, bottom}};
    const SDL_Rect dst[4] = {{r.x, r.y, left, top},
                             {x1 - right, r.y, right, top},
                             {r.x, y1 - bottom, left, bottom},
                             {x1 - right, y1 - bottom, right, bottom}};
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopy(renderer_, t, &src[i], &dst[i]);

    int mid_w = r.w - left - right;
    int mid_h = r.h - top - bottom;
    std::array<SDL_Rect, 4> solid{};
    int n = 0;
    auto add = [&](SDL_Rect s) {
        if (s.w > 0 && s.h > 0) solid[static_cast<std::size_t>(n++)] = s;
    };
    if (width == 0) {
        add({r.x + left, r.y, mid_w, top});
        add({r.x, r.y + top, r.w, mid_h});
        add({r.x + left, y1 - bottom, mid_w, bottom});
    } else {
        add({r.x + left, r.y, mid_w, width});
        add({r.x + left, y1 - width, mid_w, width});
        add({r.x, r.y + top, width, mid_h});
        add({x1 - width, r.y + top, width, mid_h});
    }
    solid_.fill(solid.data(), n, color);
}

}  // namespace sdl
