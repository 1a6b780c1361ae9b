#include "backends/core/text_layout.h"

#include <algorithm>

namespace core {

namespace {

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

TextLayout attempt(const std::vector<std::string_view>& paragraphs, int box_w, int box_h, int px,
                   bool wrap, TextMeasure& measure) {
    TextLayout out;
    out.px = px;
    for (std::string_view p : paragraphs) {
        if (wrap && measure.width(p, px) > box_w) {
            for (auto& line : wrap_words(p, box_w, px, measure))
                out.lines.push_back(std::move(line));
        } else {
            out.lines.emplace_back(p);
        }
    }
    for (const auto& line : out.lines)
        out.width = std::max(out.width, measure.width(line, px));
    out.height =
        measure.line_height(px) + static_cast<int>(out.lines.size() - 1) * measure.line_skip(px);
    out.fits = out.width <= box_w && out.height <= box_h;
    return out;
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view paragraph, int width, int px,
                                    TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
        if (word.empty()) continue;
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string longer = line + ' ' + std::string(word);
        if (measure.width(longer, px) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

TextLayout layout_text(std::string_view utf8, int box_w, int box_h, int px, int min_px, bool wrap,
                       TextMeasure& measure) {
    px = std::max(px, 1);
    min_px = std::clamp(min_px, 1, px);
    auto paragraphs = split(utf8, '\n');
    TextLayout best = attempt(paragraphs, box_w, box_h, px, wrap, measure);
    if (best.fits || !wrap || px == min_px) return best;
    TextLayout smallest = attempt(paragraphs, box_w, box_h, min_px, wrap, measure);
    if (!smallest.fits) return smallest;
    // Fitting gets easier as the size goes down, so the largest size that
    // fits is found by halving the range rather than stepping through it.
    best = std::move(smallest);
    int lo = min_px + 1;
    int hi = px - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        TextLayout a = attempt(paragraphs, box_w, box_h, mid, wrap, measure);
        if (a.fits) {
            best = std::move(a);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

float text_top(engine::Rect box, int height, engine::VAlign v) {
    if (v == engine::VAlign::Centre) return box.y + (box.h - static_cast<float>(height)) / 2;
    if (v == engine::VAlign::Bottom) return box.y + box.h - static_cast<float>(height);
    return box.y;
}

float line_left(engine::Rect box, float width, engine::HAlign h) {
    if (h == engine::HAlign::Centre) return box.x + (box.w - width) / 2;
    if (h == engine::HAlign::Right) return box.x + box.w - width;
    return box.x;
}

}  // namespace core
