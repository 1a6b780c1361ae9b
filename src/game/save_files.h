#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "game/global.h"

namespace game {

// The game's six files in the per-user data folder.
inline constexpr const char* COINS_FILE = "coins.save";
inline constexpr const char* VIDEO_ADS_FILE = "video_ads.save";
inline constexpr const char* REWARD_DATE_FILE = "reward_date.save";
inline constexpr const char* SAVEGAME_FILE = "savegame.save";
inline constexpr const char* SAVED_PUZZLE_FILE = "saved_puzzle.save";
inline constexpr const char* PLAYED_DATES_FILE = "game_played_dates.save";
// The same six by kind: a typed value each, or entries of a line file.
inline constexpr const char* VALUE_FILES[] = {COINS_FILE, VIDEO_ADS_FILE, REWARD_DATE_FILE};
inline constexpr const char* LINE_FILES[] = {SAVEGAME_FILE, SAVED_PUZZLE_FILE, PLAYED_DATES_FILE};

// A coin sum that stops at the ends of the range, so that a hand-edited
// balance near the largest value never wraps round to a negative one.
std::int64_t add_coins(std::int64_t balance, std::int64_t amount);

// Typed access to those files with the game's rules for what is missing or
// unreadable: nothing here ever stops the game.
class SaveFiles {
  public:
    explicit SaveFiles(engine::Storage& storage) : storage_(storage) {}

    bool exists(const char* name) const { return storage_.file_exists(name); }
    void remove(const char* name) { storage_.remove(name); }

    // An integer file's value; nothing when missing, unreadable or a text.
    std::optional<std::int64_t> read_int(const char* name) const;
    std::optional<std::string> read_text(const char* name) const;
    // Each write answers whether the file now holds what was written.
    bool write_int(const char* name, std::int64_t v);
    bool write_text(const char* name, const std::string& v);
    // Entries by the reading rule; nothing when missing or unreadable.
    std::optional<std::vector<std::string>> read_entries(const char* name) const;
    bool write_entries(const char* name, const std::vector<std::string>& entries);

    // The coin balance; 0 when the file cannot give one.
    std::int64_t load_coins() const;
    // The coin write rule: with the file there, store the balance and answer
    // whether it was stored; with it missing, create it holding 0, drop the
    // balance and answer false.
    bool write_coins(std::int64_t balance);

    // The one writer of the completion record: the finished puzzles, each
    // once, in the order of the puzzle list (the order of Home's buttons);
    // a number that is no puzzle's drops out.
    bool write_record(const std::vector<int>& finished);
    // The record with a finished puzzle added: every puzzle whose number an
    // entry spells as plain decimal text, and this one. An entry such as
    // "01003" names nothing and so drops out.
    bool record_completion(int puzzle);

    // Carries out the finishes whose record could not be written: record,
    // then grant, then remove their saved progress, each step only once the
    // one before it is written. What still fails stays in the list. True when
    // the balance changed.
    bool settle(std::vector<UnrecordedFinish>& finishes);

  private:
    engine::Storage& storage_;
};

}  // namespace game
