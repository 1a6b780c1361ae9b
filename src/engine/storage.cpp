#include "engine/storage.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr int kValueFormat = 1;

// The lines the game writes itself are read and written here without the
// JSON library: they are all that the page's first screen reads and
// writes, and the library's code, and its compiling by the browser on
// first call, then stay out of the page's start. Whatever this does not
// take goes to the library, which decides as it always has; what it does
// take, the library reads the same way.
constexpr std::string_view kIntHead = "{\"format\":1,\"int\":";
constexpr std::string_view kTextHead = "{\"format\":1,\"text\":\"";

// Text that stands in the line as it is: printable ASCII, no quote or
// backslash.
bool plain_text(std::string_view text) {
    for (char c : text) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    }
    return true;
}

std::optional<Value> read_own_line(std::string_view bytes) {
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    if (bytes.starts_with(kIntHead) && bytes.ends_with('}')) {
        std::string_view number = bytes.substr(kIntHead.size(), bytes.size() - kIntHead.size() - 1);
        bool negative = number.starts_with('-');
        std::string_view digits = negative ? number.substr(1) : number;
        // 18 digits always fit; a leading zero, "-0" and longer numbers are
        // the library's to judge.
        if (digits.empty() || digits.size() > 18 || digits[0] == '0') {
            if (digits != "0" || negative) return std::nullopt;
        }
        std::int64_t v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return Value{negative ? -v : v};
    }
    if (bytes.starts_with(kTextHead) && bytes.ends_with("\"}")) {
        std::string_view text = bytes.substr(kTextHead.size(), bytes.size() - kTextHead.size() - 2);
        if (plain_text(text)) return Value{std::string(text)};
    }
    return std::nullopt;
}
}  // namespace

bool Storage::file_exists(std::string_view name) const {
    return valid_name(name) && store_.exists(name);
}

bool Storage::remove(std::string_view name) {
    return valid_name(name) && store_.remove(name);
}

std::optional<std::string> Storage::read_bytes(std::string_view name) const {
    if (!valid_name(name)) return std::nullopt;
    return store_.read(name);
}

bool Storage::write_bytes(std::string_view name, std::string_view bytes) {
    return valid_name(name) && store_.write(name, bytes);
}

std::string Storage::format_value(const Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return std::string(kIntHead) + std::to_string(*i) + "}\n";
    }
    if (const auto& t = std::get<std::string>(value); plain_text(t)) {
        return std::string(kTextHead) + t + "\"}\n";
    }
    nlohmann::json j;
    j["format"] = kValueFormat;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        j["int"] = *i;
    } else {
        j["text"] = std::get<std::string>(value);
    }
    return j.dump() + "\n";
}

std::optional<Value> Storage::parse_value(std::string_view bytes) {
    if (auto own = read_own_line(bytes)) return own;
    auto j = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return std::nullopt;
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer() || *format != kValueFormat) {
        return std::nullopt;
    }
    auto i = j.find("int");
    auto t = j.find("text");
    if (i != j.end() && t == j.end()) {
        if (i->is_number_integer() && !i->is_number_unsigned())
            return Value{i->get<std::int64_t>()};
        if (i->is_number_unsigned() && i->get<std::uint64_t>() <= INT64_MAX) {
            return Value{static_cast<std::int64_t>(i->get<std::uint64_t>())};
        }
        return std::nullopt;
    }
    if (t != j.end() && i == j.end() && t->is_string()) return Value{t->get<std::string>()};
    return std::nullopt;
}

std::optional<Value> Storage::read_value(std::string_view name) const {
    auto bytes = read_bytes(name);
    if (!bytes) return std::nullopt;
    return parse_value(*bytes);
}

bool Storage::write_value(std::string_view name, const Value& value) {
    return write_bytes(name, format_value(value));
}

std::string Storage::join_entries(const std::vector<std::string>& entries) {
    std::string bytes;
    for (const auto& e : entries) {
        bytes += e;
        bytes += '\n';
    }
    return bytes;
}

std::vector<std::string> Storage::split_entries(std::string_view bytes) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (;;) {
        std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            entries.emplace_back(bytes.substr(start));
            return entries;
        }
        entries.emplace_back(bytes.substr(start, lf - start));
        start = lf + 1;
    }
}

std::optional<std::vector<std::string>> Storage::read_lines(std::string_view name) const {
    auto bytes = read_bytes(name);
    if (!bytes) return std::nullopt;
    return split_entries(*bytes);
}

bool Storage::write_lines(std::string_view name, const std::vector<std::string>& entries) {
    return write_bytes(name, join_entries(entries));
}

}  // namespace engine
