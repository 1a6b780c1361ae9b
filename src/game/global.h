#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/puzzle_numbers.h"

namespace game {

// A finish whose completion record could not be written. Its grant and the
// removal of its saved progress wait with it, so that the finish takes
// effect whole, at the first save that works, or not at all.
struct UnrecordedFinish {
    int puzzle = 0;
    // First-completion grants of 3 coins not paid yet.
    int grants_owed = 0;
    // Whether the saved progress still waits to be removed; false once the
    // board saved progress of that puzzle again, after a Reset.
    bool drop_slot = true;
};

// The run state: the values every screen shares during one run. Created once
// before the first screen, never saved; each run starts from these defaults.
class Global {
  public:
    using Printer = std::function<void(const std::string&)>;
    explicit Global(Printer print) : print_(std::move(print)) {}

    void set_sound(bool on) {
        sound_ = on;
        if (on) print_("Sound Enabled!!!!!!!!!");
    }
    bool get_sound() const { return sound_; }
    void set_puzzle_fixed(bool v) { puzzle_fixed_ = v; }
    bool get_puzzle_fixed() const { return puzzle_fixed_; }
    void set_blanks_disabled(bool v) { blanks_disabled_ = v; }
    bool get_blanks_disabled() const { return blanks_disabled_; }
    void set_puzzle_number(int n) { puzzle_number_ = n; }
    int get_puzzle_number() const { return puzzle_number_; }
    void set_completed_puzzle_number(int n) { completed_puzzle_number_ = n; }
    int get_completed_puzzle_number() const { return completed_puzzle_number_; }
    // The Home tab shown: the difficulty last chosen.
    void set_puzzle_group(Difficulty g) { puzzle_group_ = g; }
    Difficulty get_puzzle_group() const { return puzzle_group_; }
    void enable_reward_videos() { reward_videos_enabled_ = true; }
    void disable_reward_videos() { reward_videos_enabled_ = false; }
    bool is_reward_videos_enabled() const { return reward_videos_enabled_; }
    // The card of a word just locked, on by default; for this run only, so
    // that no save file changes.
    void set_word_cards(bool on) { word_cards_ = on; }
    bool get_word_cards() const { return word_cards_; }
    // Whether a word card also speaks its word (with the sound on); off by
    // default, so that play stays as quiet as it was.
    void set_say_words(bool on) { say_words_ = on; }
    bool get_say_words() const { return say_words_; }
    // Whether the next board opens the how-to by itself: true from the
    // start of a first run until its first board has opened it.
    void set_how_to_due(bool v) { how_to_due_ = v; }
    bool get_how_to_due() const { return how_to_due_; }
    void set_checked_save(bool v) { checked_save_ = v; }
    bool get_checked_save() const { return checked_save_; }

    std::vector<UnrecordedFinish>& unrecorded() { return unrecorded_; }
    const std::vector<UnrecordedFinish>& unrecorded() const { return unrecorded_; }
    bool is_unrecorded(int puzzle) const {
        for (const auto& f : unrecorded_) {
            if (f.puzzle == puzzle) return true;
        }
        return false;
    }

    // Set by the Home screen itself when a banner reports in. No rule of the
    // game reads it; the scenario dump reports it.
    bool banner_loaded = false;

  private:
    Printer print_;
    bool sound_ = true;
    bool puzzle_fixed_ = false;
    bool blanks_disabled_ = false;
    int puzzle_number_ = 0;
    int completed_puzzle_number_ = 0;
    Difficulty puzzle_group_ = Difficulty::Easy;
    bool reward_videos_enabled_ = true;
    bool checked_save_ = false;
    bool word_cards_ = true;
    bool say_words_ = true;
    bool how_to_due_ = false;
    std::vector<UnrecordedFinish> unrecorded_;
};

}  // namespace game
