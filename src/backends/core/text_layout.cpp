#include "backends/core/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    TextLayout first = attempt(paragraphs, box_w, box_h, px, wrap, measure);
    if (first.fits || !wrap || px == min_px) return first;
    // Fitting gets easier as the size goes down: the answer is the largest
    // size in [min_px, px) that fits, or min_px's layout when none does. A
    // size tried is a size measured, which costs a browser far more the
    // first time than any text at a size it has, so the search starts from
    // a guess: widths scale about with the size, and a wrapped text's height
    // about with its square. The guess and its neighbour settle most texts;
    // what they leave is halved.
    std::optional<TextLayout> fitting;
    std::optional<TextLayout> at_min;
    int lo = min_px;  // every size below lo fits
    int hi = px - 1;  // every size above hi does not
    auto fits = [&](int size) {
        TextLayout a = attempt(paragraphs, box_w, box_h, size, wrap, measure);
        if (a.fits) {
            lo = size + 1;
            fitting = std::move(a);
            return true;
        }
        hi = size - 1;
        if (size == min_px) at_min = std::move(a);
        return false;
    };
    double scale = 1;
    if (first.width > box_w) scale = static_cast<double>(box_w) / first.width;
    if (first.height > box_h) {
        double tall = static_cast<double>(box_h) / first.height;
        scale = std::min(scale, first.lines.size() > 1 ? std::sqrt(tall) : tall);
    }
    const int guess = std::clamp(static_cast<int>(std::floor(px * scale)), lo, hi);
    if (fits(guess)) {
        if (guess < hi) fits(guess + 1);
    } else if (guess > lo) {
        fits(guess - 1);
    }
    while (lo <= hi)
        fits(lo + (hi - lo) / 2);
    // None fits only once min_px itself was tried.
    return fitting ? std::move(*fitting) : std::move(*at_min);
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
