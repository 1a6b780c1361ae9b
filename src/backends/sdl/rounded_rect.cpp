#include "backends/sdl/rounded_rect.h"

#include "backends/sdl/surface_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sdl {

namespace {

float coverage_of(float distance_inside) {
    return std::clamp(distance_inside + 0.5f, 0.f, 1.f);
}

// Distance from a point to the edge of a rounded corner whose outer corner
// is at the origin, positive inside.
float inside_distance(float x, float y, float radius) {
    if (x < radius && y < radius) return radius - std::hypot(x - radius, y - radius);
    return std::min(x, y);
}

}  // namespace

float corner_coverage(float x, float y, float radius, int width) {
    float outer = coverage_of(inside_distance(x, y, radius));
    if (width <= 0) return outer;
    float w = static_cast<float>(width);
    float inner = coverage_of(inside_distance(x - w, y - w, std::max(radius - w, 0.f)));
    return std::max(outer - inner, 0.f);
}

RoundedRects::Corners* RoundedRects::corners(float radius, int width) {
    long long key = std::lround(radius * 4) * 4096 + width;
    if (Corners* c = corners_.find(key)) return c;
    int box = std::max(static_cast<int>(std::ceil(radius)), width);
    if (box < 1) return nullptr;
    // All four corners in one mask, each facing its own way, so that drawing
    // needs no flipping.
    int side = 2 * box;
    std::vector<Uint8> coverage(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < box; ++y) {
        for (int x = 0; x < box; ++x) {
            float c = corner_coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                      radius, width);
            auto a = static_cast<Uint8>(std::lround(c * 255));
            int mx = side - 1 - x;
            int my = side - 1 - y;
            coverage[static_cast<std::size_t>(y * side + x)] = a;
            coverage[static_cast<std::size_t>(y * side + mx)] = a;
            coverage[static_cast<std::size_t>(my * side + x)] = a;
            coverage[static_cast<std::size_t>(my * side + mx)] = a;
        }
    }
    return &corners_.insert(key, Corners{{}, std::move(coverage), box});
}

SDL_Texture* RoundedRects::texture_of(Corners& c) {
    if (c.texture) return c.texture.get();
    // Made only for drawing through the renderer: white, the mask as alpha.
    int side = 2 * c.box;
    std::vector<Uint32> pixels(c.coverage.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<Uint32>(c.coverage[i]) << 24 | 0xFFFFFFu;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    c.texture.reset(t);
    return t;
}

void RoundedRects::draw(const SDL_Rect& r, float radius, int width, SDL_Color color) {
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    radius = std::clamp(radius, 0.f, static_cast<float>(std::min(r.w, r.h)) / 2);
    if (width * 2 >= std::min(r.w, r.h)) width = 0;
    Corners* c = radius >= 0.5f || width > 0 ? corners(radius, width) : nullptr;
    if (!c) {
        solid_.fill(r, color);
        return;
    }
    // Each corner is cut down to half the shape where the shape is smaller
    // than two corners, and always lines up with its own outer edges: a
    // pixel takes its coverage from the corner nearest to it.
    int box = c->box;
    int left = std::min(box, r.w / 2);
    int right = std::min(box, r.w - left);
    int top = std::min(box, r.h / 2);
    int bottom = std::min(box, r.h - top);
    int x1 = r.x + r.w;
    int y1 = r.y + r.h;
    int side = 2 * box;
    const SDL_Rect src[4] = {{0, 0, left, top},
                             {side - right, 0, right, top},
                             {0, side - bottom, left, bottom},
                             {side - right, side - bottom, right, bottom}};
    const SDL_Rect dst[4] = {{r.x, r.y, left, top},
                             {x1 - right, r.y, right, top},
                             {r.x, y1 - bottom, left, bottom},
                             {x1 - right, y1 - bottom, right, bottom}};
    // Straight into the picture where it can be: SDL's own blit of a tinted
    // texture costs several times as much, and gives the same pixels.
    bool drawn = solid_.in_surface([&](SDL_Surface* surface) {
        for (int i = 0; i < 4; ++i) {
            const Uint8* mask = c->coverage.data() + src[i].y * side + src[i].x;
            if (!blend_coverage(surface, dst[i], mask, side, color)) return false;
        }
        return true;
    });
    if (!drawn) {
        SDL_Texture* t = texture_of(*c);
        if (!t) {
            solid_.fill(r, color);
            return;
        }
        SDL_SetTextureColorMod(t, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(t, color.a);
        for (int i = 0; i < 4; ++i)
            SDL_RenderCopy(renderer_, t, &src[i], &dst[i]);
    }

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
