#include "engine/display_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace engine {

namespace {

// Beyond this many ops in or out, a diff costs more than the whole frame.
constexpr int kMaxEdits = 400;
// Beyond this many areas where a kept picture lags, it is drawn again whole.
constexpr std::size_t kMaxStale = 32;

std::size_t mix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::size_t bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

std::size_t bits(Rect r) {
    return mix(mix(bits(r.x), bits(r.y)), mix(bits(r.w), bits(r.h)));
}

std::size_t bits(Color c) {
    return std::size_t{c.r} << 24 | std::size_t{c.g} << 16 | std::size_t{c.b} << 8 | c.a;
}

}  // namespace

DisplayList::Op& DisplayList::push(Kind kind, Rect rect, Color color) {
    pictures_known_ = false;
    Op& op = ops_.emplace_back();
    op.kind = kind;
    op.rect = rect;
    op.color = color;
    if (!clips_.empty()) op.clip = clips_.back();
    return op;
}

void DisplayList::seal(Op& op) const {
    std::size_t h = static_cast<std::size_t>(op.kind);
    h = mix(h, bits(op.rect));
    h = mix(h, bits(op.color));
    h = mix(h, bits(op.radius));
    h = mix(h, bits(op.width));
    h = mix(h, bits(op.clip));
    h = mix(h, static_cast<std::size_t>(op.id));
    if (op.kind == Kind::Text) {
        const TextStyle& s = op.style;
        h = mix(h, std::hash<std::string>{}(op.text));
        h = mix(h, bits(s.size));
        h = mix(h, bits(s.color));
        h = mix(h, static_cast<std::size_t>(s.h) << 8 | static_cast<std::size_t>(s.v) << 4 |
                       std::size_t{s.bold} << 1 | std::size_t{s.wrap});
        h = mix(h, bits(s.min_size));
    }
    op.hash = h;
    op.reach = reach_of(op);
}

void DisplayList::start(Canvas& target) {
    ops_.clear();
    clips_.clear();
    pictures_known_ = false;
    last_backdrop_.reset();
    measure_ = &target;
}

void DisplayList::clear(Color c) {
    // Whatever came before is painted over.
    ops_.clear();
    clips_.clear();
    pictures_known_ = false;
    last_backdrop_.reset();
    seal(push(Kind::Clear, {}, c));
}

void DisplayList::fill_rect(Rect r, Color c) {
    seal(push(Kind::Rect, r, c));
}

void DisplayList::fill_rounded_rect(Rect r, float radius, Color c) {
    Op& op = push(Kind::RoundedRect, r, c);
    op.radius = radius;
    seal(op);
}

void DisplayList::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    Op& op = push(Kind::Stroke, r, c);
    op.radius = radius;
    op.width = width;
    seal(op);
}

void DisplayList::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    Op& op = push(Kind::Text, box, {});
    op.text = utf8;
    op.style = style;
    seal(op);
}

Vec2 DisplayList::measure_text(std::string_view utf8, float size, bool bold) {
    return measure_ ? measure_->measure_text(utf8, size, bold) : Vec2{};
}

void DisplayList::push_clip(Rect r) {
    seal(push(Kind::PushClip, r, {}));
    clips_.push_back(clips_.empty() ? r : r.intersect(clips_.back()));
}

void DisplayList::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
    seal(push(Kind::PopClip, {}, {}));
}

void DisplayList::backdrop_ends() {
    seal(push(Kind::Backdrop, {}, {}));
    last_backdrop_ = ops_.size() - 1;
}

void DisplayList::picture_starts(int id) {
    Op& op = push(Kind::PictureStart, {}, {});
    op.id = id;
    seal(op);
}

void DisplayList::picture_ends() {
    seal(push(Kind::PictureEnd, {}, {}));
}

bool DisplayList::paints(const Op& op) {
    switch (op.kind) {
        case Kind::Rect:
        case Kind::RoundedRect:
        case Kind::Stroke:
        case Kind::Text:
            return true;
        default:
            return false;
    }
}

Rect DisplayList::reach_of(const Op& op) {
    Rect r = op.rect;
    if (op.kind == Kind::Text) {
        // Glyphs may reach a little past their advance and their line; a
        // text that does not fit its box is clipped to it.
        float dx = op.style.size * 0.25f;
        float dy = op.style.size * 0.15f;
        r = {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy};
    }
    return r.intersect(op.clip);
}

std::optional<std::vector<Rect>> DisplayList::damage_since(const DisplayList& before) const {
    // What paints, in order; clips are in each op's own clip already.
    auto painted = [](const std::vector<Op>& ops, const Op*& clear) {
        std::vector<const Op*> out;
        out.reserve(ops.size());
        for (const Op& op : ops) {
            if (op.kind == Kind::Clear)
                clear = &op;
            else if (paints(op))
                out.push_back(&op);
        }
        return out;
    };
    const Op* clear_a = nullptr;
    const Op* clear_b = nullptr;
    std::vector<const Op*> a = painted(before.ops_, clear_a);
    std::vector<const Op*> b = painted(ops_, clear_b);
    if (!clear_a || !clear_b || clear_a->color != clear_b->color) return std::nullopt;
    auto same = [&](int i, int j) { return a[i]->hash == b[j]->hash && *a[i] == *b[j]; };

    // The shortest edit script between the two lists (Myers' greedy diff):
    // ops kept in the same order paint the same pixels over the same ones
    // wherever nothing added or removed reaches.
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    int lo = 0;
    while (lo < n && lo < m && same(lo, lo))
        ++lo;
    int ea = n, eb = m;
    while (ea > lo && eb > lo && same(ea - 1, eb - 1)) {
        --ea;
        --eb;
    }
    const int na = ea - lo, nb = eb - lo;
    const int max = std::min(na + nb, kMaxEdits);
    const int off = max + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * max + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= max && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1]
                                                                             : v[off + k - 1] + 1;
            int y = x - k;
            while (x < na && y < nb && same(lo + x, lo + y)) {
                ++x;
                ++y;
            }
            v[off + k] = x;
            if (x >= na && y >= nb) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return std::nullopt;

    std::vector<Rect> out;
    auto add = [&](const Op& op) {
        Rect r = reach(op);
        if (r.w > 0 && r.h > 0) out.push_back(r);
    };
    int x = na, y = nb;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& t = trace[static_cast<std::size_t>(d)];
        int k = x - y;
        bool down = k == -d || (k != d && t[off + k - 1] < t[off + k + 1]);
        int pk = down ? k + 1 : k - 1;
        int px = t[off + pk];
        int py = px - pk;
        x = px;
        y = py;
        if (down)
            add(*b[lo + y]);  // drawn now only
        else
            add(*a[lo + x]);  // drawn before only
    }
    return out;
}

std::optional<DisplayList::Backdrop> DisplayList::backdrop() const {
    if (!last_backdrop_) return std::nullopt;
    const std::size_t i = *last_backdrop_;
    // Inside a clip it is not the whole screen's.
    if (ops_[i].clip != kEverywhere) return std::nullopt;
    std::size_t key = mix(0, i);
    for (std::size_t j = 0; j < i; ++j)
        key = mix(key, ops_[j].hash);
    return Backdrop{i, key};
}

std::optional<std::size_t> DisplayList::backdrop_key() const {
    if (auto b = backdrop()) return b->key;
    return std::nullopt;
}

void DisplayList::draw_op(Canvas& target, const Op& op) const {
    switch (op.kind) {
        case Kind::Clear:
            target.clear(op.color);
            break;
        case Kind::Rect:
            target.fill_rect(op.rect, op.color);
            break;
        case Kind::RoundedRect:
            target.fill_rounded_rect(op.rect, op.radius, op.color);
            break;
        case Kind::Stroke:
            target.stroke_rounded_rect(op.rect, op.radius, op.width, op.color);
            break;
        case Kind::Text:
            target.draw_text(op.text, op.rect, op.style);
            break;
        case Kind::PushClip:
            target.push_clip(op.rect);
            break;
        case Kind::PopClip:
            target.pop_clip();
            break;
        case Kind::Backdrop:
        case Kind::PictureStart:
        case Kind::PictureEnd:
            break;
    }
}

namespace {

// What reaches near an area is drawn, clipped: the clip is the pixels the
// area touches, which rounding may take a little past it.
Rect near(Rect area) {
    return {area.x - 2, area.y - 2, area.w + 4, area.h + 4};
}

// Whether a.intersect(b) has an area, without making it.
bool meets(Rect a, Rect b) {
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
           std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

}  // namespace

Color DisplayList::clear_color() const {
    // A clear drops all that came before it: it can only be the first op.
    return !ops_.empty() && ops_[0].kind == Kind::Clear ? ops_[0].color : neutral::white;
}

const std::vector<DisplayList::Picture>& DisplayList::pictures() const {
    if (pictures_known_) return pictures_;
    std::vector<Picture>& out = pictures_;
    out.clear();
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (ops_[i].kind != Kind::PictureStart) continue;
        Picture p{i, i, ops_[i].id, {}, 0};
        bool any = false;
        std::size_t j = i + 1;
        for (; j < ops_.size() && ops_[j].kind != Kind::PictureEnd; ++j) {
            if (!paints(ops_[j])) continue;
            Rect r = reach(ops_[j]);
            if (r.w <= 0 || r.h <= 0) continue;
            if (!any) {
                p.bounds = r;
                any = true;
            } else {
                float x0 = std::min(p.bounds.x, r.x), y0 = std::min(p.bounds.y, r.y);
                float x1 = std::max(p.bounds.x + p.bounds.w, r.x + r.w);
                float y1 = std::max(p.bounds.y + p.bounds.h, r.y + r.h);
                p.bounds = {x0, y0, x1 - x0, y1 - y0};
            }
        }
        p.end = j;
        i = j;
        if (!any) continue;
        // Its pixels are all that draws near its bounds up to its end, over
        // the clear colour, as its areas are drawn.
        const Rect around = near(p.bounds);
        std::size_t key =
            mix(mix(static_cast<std::size_t>(p.id), bits(p.bounds)), bits(clear_color()));
        for (std::size_t k = 0; k < p.end; ++k) {
            if (paints(ops_[k]) && meets(reach(ops_[k]), around)) key = mix(key, ops_[k].hash);
        }
        p.key = key == 0 ? 1 : key;
        out.push_back(p);
    }
    pictures_known_ = true;
    return pictures_;
}

void DisplayList::draw_near(Canvas& target, std::size_t from, std::size_t to, Rect area) const {
    // Every clip keeps its nesting; of the rest only what can reach the area.
    const Rect around = near(area);
    for (std::size_t i = from; i < to; ++i) {
        const Op& op = ops_[i];
        if (op.kind == Kind::PushClip || op.kind == Kind::PopClip)
            draw_op(target, op);
        else if (paints(op) && meets(reach(op), around))
            draw_op(target, op);
    }
}

void DisplayList::draw_picture_area(Canvas& target, const Picture& p, Rect area) const {
    target.begin_picture_area(p.id, area, clear_color());
    draw_near(target, 0, p.end, area);
    target.end_picture_area();
}

std::vector<DisplayList::Picture> DisplayList::prepare_pictures(Canvas& target,
                                                                const std::vector<Rect>* areas,
                                                                const DisplayList* before) const {
    std::vector<Picture> out = pictures();
    for (Picture& p : out) {
        // Copied whole, over all it covers, only where nothing clips it.
        Canvas::KeptPicture* kept =
            ops_[p.start].clip == kEverywhere ? target.keeps_picture(p.id, p.bounds) : nullptr;
        if (!kept) continue;
        if (areas) {
            // A few areas cost less drawn on the canvas than drawn into the
            // picture and copied from it; the kept pixels note where they
            // now lag behind. They lag only there when they followed the
            // frame the canvas showed last, which differs only in the areas.
            if (kept->key == p.key) continue;
            bool followed = false;
            if (before && kept->key != 0) {
                for (const Picture& q : before->pictures())
                    followed = followed || (q.id == p.id && q.key == kept->key);
            }
            if (!followed || kept->stale.size() + areas->size() > kMaxStale) {
                *kept = {};
                continue;
            }
            for (const Rect& a : *areas) {
                if (meets(a, near(p.bounds))) kept->stale.push_back(a);
            }
            kept->key = p.key;
            continue;
        }
        if (kept->key != p.key && before) {
            // Drawn into and copied every frame (a board as it zooms), it
            // would cost more than drawn on the canvas.
            bool steady = false;
            for (const Picture& q : before->pictures())
                steady = steady || (q.id == p.id && q.key == p.key);
            if (!steady) {
                *kept = {};
                continue;
            }
        }
        p.kept = true;
        if (kept->key == p.key) {
            for (const Rect& a : kept->stale)
                draw_picture_area(target, p, a);
        } else {
            draw_picture_area(target, p, p.bounds);
        }
        kept->key = p.key;
        kept->stale.clear();
    }
    return out;
}

void DisplayList::replay_area(Canvas& target, Rect area) const {
    target.begin_area(area, clear_color());
    std::size_t from = 0;
    if (auto b = backdrop(); b && target.draw_kept_backdrop(b->key, covered_after(b->end)))
        from = b->end + 1;
    draw_near(target, from, ops_.size(), area);
    target.end_area();
}

void DisplayList::replay(Canvas& target, const std::vector<Rect>& areas,
                         const DisplayList* before) const {
    prepare_pictures(target, &areas, before);
    for (const Rect& a : areas)
        replay_area(target, a);
}

const DisplayList::Op* DisplayList::largest_cover(std::size_t i) const {
    const Op* best = nullptr;
    float best_area = 0;
    for (std::size_t j = i + 1; j < ops_.size(); ++j) {
        const Op& op = ops_[j];
        // A rounded rectangle without its rounding is drawn as a plain fill.
        const bool fill = op.kind == Kind::Rect || (op.kind == Kind::RoundedRect && op.radius <= 0);
        if (!fill || op.color.a != 255 || op.clip != kEverywhere) continue;
        const float area = op.rect.w * op.rect.h;
        if (area > best_area) {
            best = &op;
            best_area = area;
        }
    }
    return best;
}

std::vector<Covered> DisplayList::covers_after(std::size_t i, std::size_t last,
                                               const std::vector<Picture>& kept) const {
    std::vector<Covered> out;
    auto picture = kept.begin();
    for (std::size_t j = i + 1; j <= last && j < ops_.size(); ++j) {
        // A picture copied is not drawn by its ops.
        while (picture != kept.end() && (!picture->kept || picture->end < j))
            ++picture;
        if (picture != kept.end() && picture->start <= j) {
            j = picture->end;
            continue;
        }
        const Op& op = ops_[j];
        if (op.kind == Kind::Clear) break;  // it paints over everything again
        const bool fill = op.kind == Kind::Rect || op.kind == Kind::RoundedRect;
        if (!fill || op.color.a != 255) continue;
        const Rect r = op.clip == kEverywhere ? op.rect : op.rect.intersect(op.clip);
        if (r.w > 0 && r.h > 0) out.push_back({r, op.kind == Kind::Rect ? 0.f : op.radius});
    }
    return out;
}

Covered DisplayList::covered_after(std::size_t i) const {
    if (i + 1 >= ops_.size()) return {};
    const Op& op = ops_[i + 1];
    const bool fill = op.kind == Kind::Rect || op.kind == Kind::RoundedRect;
    if (!fill || op.color.a != 255 || op.clip != kEverywhere) return {};
    return {op.rect, op.kind == Kind::Rect ? 0.f : op.radius};
}

void DisplayList::replay(Canvas& target, const DisplayList* before) const {
    const std::vector<Picture> kept = prepare_pictures(target, nullptr, before);
    std::optional<Backdrop> b = backdrop();
    std::size_t from = 0;
    if (b && target.draw_kept_backdrop(b->key, covered_after(b->end))) from = b->end + 1;
    auto picture = kept.begin();
    std::size_t skip_to = 0;  // past a picture copied
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        if (i < skip_to) {
        } else if (op.kind == Kind::PictureStart) {
            while (picture != kept.end() && picture->start < i)
                ++picture;
            if (picture != kept.end() && picture->start == i && picture->kept) {
                target.copy_picture(picture->id);
                skip_to = picture->end + 1;
            }
        } else if (op.kind == Kind::Clear &&
                   // A backdrop kept is read at its end: what covers the
                   // clear after that is not there yet.
                   target.clear_around(op.color, covers_after(i, b ? b->end : ops_.size(), kept))) {
        } else if (const Op* cover = op.kind == Kind::Clear ? largest_cover(i) : nullptr) {
            target.clear_except(op.color, cover->rect);
        } else {
            draw_op(target, op);
        }
        if (b && i == b->end) target.keep_backdrop(b->key);
    }
}

}  // namespace engine
