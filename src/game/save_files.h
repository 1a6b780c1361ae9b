#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage.h"

namespace game {

// The game's six files in the per-user data folder.
inline constexpr const char* COINS_FILE = "coins.save";
inline constexpr const char* VIDEO_ADS_FILE = "video_ads.save";
inline constexpr const char* REWARD_DATE_FILE = "reward_date.save";
inline constexpr const char* SAVEGAME_FILE = "savegame.save";
inline constexpr const char* SAVED_PUZZLE_FILE = "saved_puzzle.save";
inline constexpr const char* PLAYED_DATES_FILE = "game_played_dates.save";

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
    void write_int(const char* name, std::int64_t v);
    void write_text(const char* name, const std::string& v);
    // Entries by the reading rule; nothing when missing or unreadable.
    std::optional<std::vector<std::string>> read_entries(const char* name) const;
    void write_entries(const char* name, const std::vector<std::string>& entries);

    // The coin balance; 0 when the file cannot give one.
    std::int64_t load_coins() const;
    // The coin write rule: with the file there, store the balance and answer
    // true; with it missing, create it holding 0, drop the balance, answer false.
    bool write_coins(std::int64_t balance);

  private:
    engine::Storage& storage_;
};

}  // namespace game
