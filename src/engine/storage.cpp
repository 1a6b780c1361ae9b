#include "engine/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

constexpr int kValueFormat = 1;

bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

bool Storage::valid_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool Storage::file_exists(std::string_view name) const {
    if (!valid_name(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_ / std::string(name), ec);
}

void Storage::remove(std::string_view name) {
    if (!valid_name(name)) return;
    std::error_code ec;
    std::filesystem::remove(folder_ / std::string(name), ec);
}

std::optional<std::string> Storage::read_bytes(std::string_view name) const {
    if (!file_exists(name)) return std::nullopt;
    std::ifstream in(folder_ / std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

void Storage::write_bytes(std::string_view name, std::string_view bytes) {
    if (!valid_name(name)) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto target = folder_ / std::string(name);
    const auto temp = folder_ / ("." + std::string(name) + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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

void Storage::write_value(std::string_view name, const Value& value) {
    write_bytes(name, format_value(value));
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

void Storage::write_lines(std::string_view name, const std::vector<std::string>& entries) {
    std::string bytes;
    for (const auto& e : entries) {
        bytes += e;
        bytes += '\n';
    }
    write_bytes(name, bytes);
}

}  // namespace engine
