#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backends/core/lru_cache.h"

namespace core {

// Widths of text kept per text and pixel size: a label that may be shortened
// to fit is measured every frame, and measuring it again costs a shaping on
// the desktop and a call into the page in the browser.
class KeptWidths {
  public:
    // The kept width, or `measure(text)` kept, where the text it is given
    // ends in a zero byte; nothing kept where it gives nothing.
    template <typename Measure>
    std::optional<int> get(std::string_view text, int px, Measure measure) {
        std::string key(text);
        key.push_back('\0');
        key += std::to_string(px);
        if (const int* w = widths_.find(key)) return *w;
        const std::optional<int> w = measure(key.c_str());
        if (w) widths_.insert(std::move(key), *w);
        return w;
    }
    void clear() { widths_.clear(); }

  private:
    // Key: the text, a zero byte and the pixel size.
    LruCache<std::string, int> widths_{4000};
};

}  // namespace core
