// The completion record, the unlocking of the next puzzle of each difficulty,
// and the saved-game marker with its resume offer.
#include <charconv>

#include "game/global.h"
#include "game/home/home.h"
#include "game/home/puzzle_button.h"
#include "game/puzzle_numbers.h"

namespace game {

namespace {
template <class F>
void each_button(const std::vector<engine::Node*>& c, F&& f) {
    for (engine::Node* n : c)
        f(*static_cast<PuzzleButton*>(n));
}
}  // namespace

PuzzleButton& Home::button_for(int puzzle) const {
    return *find_as<PuzzleButton>("PuzzleButton" + std::to_string(puzzle));
}

void Home::load_game() {
    if (!files_.exists(SAVEGAME_FILE)) {
        app()->print("file not found");
        save_game();
        return;
    }
    auto entries = files_.read_entries(SAVEGAME_FILE);
    if (!entries) return;
    each_button(collection(Collection::AllPuzzleButtons), [&](PuzzleButton& b) {
        const std::string n = std::to_string(b.puzzle());
        for (const auto& e : *entries) {
            if (e == n) b.set_status(PuzzleStatus::Complete);
        }
    });
}

void Home::save_game() {
    // The statuses hold nothing of a record that could not be read: writing
    // them over it would lose every puzzle it holds (write_record refuses).
    std::vector<int> finished;
    each_button(collection(Collection::AllPuzzleButtons), [&](PuzzleButton& b) {
        if (b.get_status() == PuzzleStatus::Complete) finished.push_back(b.puzzle());
    });
    // In the order of the puzzle list, which is the collection's.
    files_.write_record(finished);
}

void Home::update_completed_puzzle() {
    const int handed = ctx_.global.get_completed_puzzle_number();
    for (engine::Node* n : collection(Collection::AllPuzzleButtons)) {
        auto& b = *static_cast<PuzzleButton*>(n);
        if (b.puzzle() == handed) {
            b.set_status(PuzzleStatus::Complete);
            save_game();
            break;
        }
    }
    ctx_.global.set_completed_puzzle_number(0);
}

void Home::refresh_puzzle_statuses() {
    for (Collection c :
         {Collection::AllPuzzleButtons, Collection::NormalButtons, Collection::HardButtons}) {
        each_button(collection(c), [](PuzzleButton& b) { b.refresh_status(); });
    }
}

void Home::_get_open_puzzle() {
    auto open_first = [this](Difficulty d) {
        for (engine::Node* n : collection(Collection::AllPuzzleButtons)) {
            auto& b = *static_cast<PuzzleButton*>(n);
            if (!in_band(d, b.puzzle()) || b.get_status() == PuzzleStatus::Complete) continue;
            b.set_status(PuzzleStatus::Open);
            b.refresh_status();
            return;
        }
    };
    for (Difficulty d : DIFFICULTIES)
        open_first(d);
}

void Home::_check_if_saved_puzzle_exists() {
    if (!files_.exists(SAVED_PUZZLE_FILE)) {
        app()->print("no saved puzzle");
        return;
    }
    auto entries = files_.read_entries(SAVED_PUZZLE_FILE);
    if (!entries) return;
    const std::string& first = entries->front();
    each_button(collection(Collection::AllPuzzleButtons), [&](PuzzleButton& b) {
        if (std::to_string(b.puzzle()) == first) b.show_marker();
    });
}

void Home::_open_saved_puzzle_check() {
    if (ctx_.global.get_checked_save()) return;
    ctx_.global.set_checked_save(true);
    if (!files_.exists(SAVED_PUZZLE_FILE)) return;
    auto entries = files_.read_entries(SAVED_PUZZLE_FILE);
    if (!entries) return;
    // Read as an integer; an entry that is not one offers nothing.
    const std::string& first = entries->front();
    int num = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), num);
    if (ec != std::errc() || end != first.data() + first.size()) return;
    LoadSavedPuzzlePopup_->open(num);
}

}  // namespace game
