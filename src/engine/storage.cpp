#include "engine/storage.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr int kValueFormat = 1;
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
