#include "game/save_files.h"

namespace game {

std::optional<std::int64_t> SaveFiles::read_int(const char* name) const {
    auto v = storage_.read_value(name);
    if (!v) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
    return std::nullopt;
}

std::optional<std::string> SaveFiles::read_text(const char* name) const {
    auto v = storage_.read_value(name);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    return std::nullopt;
}

void SaveFiles::write_int(const char* name, std::int64_t v) {
    storage_.write_value(name, v);
}

void SaveFiles::write_text(const char* name, const std::string& v) {
    storage_.write_value(name, v);
}

std::optional<std::vector<std::string>> SaveFiles::read_entries(const char* name) const {
    return storage_.read_lines(name);
}

void SaveFiles::write_entries(const char* name, const std::vector<std::string>& entries) {
    storage_.write_lines(name, entries);
}

std::int64_t SaveFiles::load_coins() const {
    return read_int(COINS_FILE).value_or(0);
}

bool SaveFiles::write_coins(std::int64_t balance) {
    if (exists(COINS_FILE)) {
        write_int(COINS_FILE, balance);
        return true;
    }
    write_int(COINS_FILE, 0);
    return false;
}

}  // namespace game
