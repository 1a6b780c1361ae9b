/*
 * Keeps the game's progress in files through typed reads, which turn a value of the wrong kind
 * into nothing, and writes that report success. A finish passes through settle to
 * record_completion, which merges it with the old record and hands the list to write_record; the
 * coins follow, then the saved puzzle. No file content is cached between calls, so a failed step
 * can be tried again later.
 */
#include "game/save_files.h"

#include <algorithm>
#include <limits>

#include "game/coins.h"
#include "game/puzzle_numbers.h"

namespace game {

std::int64_t add_coins(std::int64_t balance, std::int64_t amount) {
    std::int64_t sum = 0;
    // Overflow needs two numbers of the same sign, so the sign of the amount tells which end was
    // passed: adding 10 to the largest value less 5 gives the largest value.
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<std::int64_t>::max()
                      : std::numeric_limits<std::int64_t>::min();
}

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

bool SaveFiles::write_int(const char* name, std::int64_t v) {
    return storage_.write_value(name, v);
}

bool SaveFiles::write_text(const char* name, const std::string& v) {
    return storage_.write_value(name, v);
}

std::optional<std::vector<std::string>> SaveFiles::read_entries(const char* name) const {
    return storage_.read_lines(name);
}

bool SaveFiles::write_entries(const char* name, const std::vector<std::string>& entries) {
    return storage_.write_lines(name, entries);
}

std::int64_t SaveFiles::load_coins() const {
    return read_int(COINS_FILE).value_or(0);
}

bool SaveFiles::write_coins(std::int64_t balance) {
    if (exists(COINS_FILE)) return write_int(COINS_FILE, balance);
    write_int(COINS_FILE, 0);
    return false;
}

bool SaveFiles::write_record(const std::vector<int>& finished) {
    // A record that is there but unreadable is never replaced by a list
    // that would lack what it holds.
    if (exists(SAVEGAME_FILE) && !read_entries(SAVEGAME_FILE)) return false;
    std::vector<std::string> record;
    // Walking the puzzle list gives its order and absorbs duplicates, such as a replayed puzzle
    // that record_completion lists twice.
    for (int n : all_puzzle_numbers()) {
        if (std::find(finished.begin(), finished.end(), n) != finished.end())
            record.push_back(std::to_string(n));
    }
    return write_entries(SAVEGAME_FILE, record);
}

bool SaveFiles::record_completion(int puzzle) {
    // An unreadable record looks empty here, but write_record then refuses to replace it.
    const auto entries = read_entries(SAVEGAME_FILE).value_or(std::vector<std::string>{});
    std::vector<int> finished{puzzle};
    for (int n : all_puzzle_numbers()) {
        if (std::find(entries.begin(), entries.end(), std::to_string(n)) != entries.end())
            finished.push_back(n);
    }
    return write_record(finished);
}

bool SaveFiles::settle(std::vector<UnrecordedFinish>& finishes) {
    bool paid = false;
    for (auto it = finishes.begin(); it != finishes.end();) {
        if (!record_completion(it->puzzle)) {
            ++it;
            continue;
        }
        // A grant is counted off after its balance is stored, so a retry pays just the rest: with
        // 2 owed and the second write failing, 1 stays owed.
        while (it->grants_owed > 0 &&
               write_coins(add_coins(load_coins(), coins::FIRST_COMPLETION))) {
            --it->grants_owed;
            paid = true;
        }
        bool done = it->grants_owed == 0;
        // A slot that gives no entries or names another puzzle is left alone, and the finish still
        // leaves the list.
        if (done && it->drop_slot) {
            auto slot = read_entries(SAVED_PUZZLE_FILE);
            if (slot && slot->front() == std::to_string(it->puzzle))
                done = storage_.remove(SAVED_PUZZLE_FILE);
        }
        it = done ? finishes.erase(it) : it + 1;
    }
    return paid;
}

}  // namespace game
