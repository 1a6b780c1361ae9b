/*
 * Turns the current screen into one string of sentences. The screen's class decides what is
 * gathered: title, board and coins on the crossword, the chosen tab and coins on Home, a word
 * count in the word book. The topmost popup is described last, from a walk over its visible nodes.
 * The pieces are joined by add_sentence, and nothing is kept between calls, so the text reflects
 * the node tree as it stands at the call.
 */
#include "game/spoken_screen.h"

#include <cmath>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"
#include "game/board/crossword.h"
#include "game/board/model/board.h"
#include "game/home/home.h"
#include "game/popup_kit.h"
#include "game/theme.h"
#include "game/words/words.h"

namespace game {

namespace {

// Joins with one space and closes the sentence unless it already ends in a stop, so "Coins: 40"
// gains a full stop while a clue ending in "?" stays as it is. Empty text adds nothing, not even a
// space.
void add_sentence(std::string& out, const std::string& s) {
    if (s.empty()) return;
    if (!out.empty()) out += ' ';
    out += s;
    if (s.back() != '.' && s.back() != '!' && s.back() != '?') out += '.';
}

template <class F>
void walk_visible(engine::Node& n, F&& f) {
    // A hidden node cuts off its whole subtree, even children that are themselves marked visible.
    // Parents come before their children, which describe_popup relies on to meet a group before
    // its options.
    if (!n.visible()) return;
    f(n);
    for (std::size_t i = 0; i < n.child_count(); ++i)
        walk_visible(n.child(i), f);
}

// The popup drawn on top: the highest layer, the last in tree order.
engine::Popup* top_popup(engine::Node& screen) {
    engine::Popup* top = nullptr;
    walk_visible(screen, [&](engine::Node& n) {
        // With equal layers the later node replaces the earlier one, hence >= and not >.
        if (auto* p = dynamic_cast<engine::Popup*>(&n); p && (!top || p->layer() >= top->layer()))
            top = p;
    });
    return top;
}

// Label texts go into the result as the walk meets them, while buttons and option groups are
// collected and read afterwards. The spoken order is therefore the popup's own text, its labels,
// the buttons, then the groups.
std::string describe_popup(engine::Popup& p) {
    std::string out;
    add_sentence(out, p.spoken_text());
    std::vector<std::string> buttons;
    std::vector<std::pair<const OptionGroup*, std::vector<std::string>>> groups;
    walk_visible(p, [&](engine::Node& n) {
        if (auto* g = dynamic_cast<OptionGroup*>(&n)) {
            groups.push_back({g, {}});
            return;
        }
        // A group's own options are read in its sentence, after the buttons.
        const auto* group = dynamic_cast<const OptionGroup*>(n.parent());
        // A control joins a group when its direct parent is the group met last; otherwise it goes
        // to the plain buttons.
        auto& list = group && !groups.empty() && groups.back().first == group ? groups.back().second
                                                                              : buttons;
        if (auto* t = dynamic_cast<engine::ToggleButton*>(&n)) {
            list.push_back(t->text() + (t->pressed() ? " (on)" : " (off)"));
        } else if (auto* b = dynamic_cast<engine::Button*>(&n)) {
            // A button without text has nothing to read out and is left out of the list.
            if (!b->text().empty())
                list.push_back(b->text() + (b->disabled() ? " (unavailable)" : ""));
        } else if (auto* l = dynamic_cast<engine::Label*>(&n)) {
            add_sentence(out, l->text());
        }
    });
    if (!buttons.empty()) {
        std::string list = "Buttons: ";
        for (std::size_t i = 0; i < buttons.size(); ++i)
            list += (i ? ", " : "") + buttons[i];
        add_sentence(out, list);
    }
    for (const auto& [group, items] : groups) {
        if (items.empty()) continue;
        std::string list = group->heading() + ": ";
        for (std::size_t i = 0; i < items.size(); ++i)
            list += (i ? ", " : "") + items[i];
        add_sentence(out, list);
    }
    return out;
}

// Turns a square's centre into a column or row counted from 1. With a pitch of 64, a centre at 32
// gives 1 and one at 96 gives 2; rounding absorbs small float errors.
int grid_index(float centre) {
    return static_cast<int>(std::lround((centre - theme::CELL / 2) / theme::CELL)) + 1;
}

std::string describe_board(const Board& board) {
    std::string out;
    const std::optional<std::size_t> sel = board.selected();
    const BoardWord* w = board.selected_word();
    if (!sel || !w || w->cells.empty()) {
        add_sentence(out, board.completed() ? "The puzzle is solved" : "No square is selected");
        return out;
    }
    // The number shown in the word's first square is preferred; the word's own number stands in
    // when that square shows none.
    std::string number = board.cell(w->cells.front()).number;
    if (number.empty()) number = std::to_string(w->number);
    add_sentence(out, "Clue " + number +
                          (w->orientation == Orientation::Across ? " across, " : " down, ") +
                          std::to_string(w->cells.size()) + " letters: " + w->clue.value_or(""));
    // The place within the word, counted from 0 here and from 1 when spoken. For the second of
    // five squares the sentence may read "Square 2 of 5, column 4, row 1: empty."
    std::size_t index = 0;
    for (std::size_t i = 0; i < w->cells.size(); ++i)
        if (w->cells[i] == *sel) index = i;
    const Cell& c = board.cell(*sel);
    add_sentence(out, "Square " + std::to_string(index + 1) + " of " +
                          std::to_string(w->cells.size()) + ", column " +
                          std::to_string(grid_index(c.position.x)) + ", row " +
                          std::to_string(grid_index(c.position.y)) + ": " +
                          (c.entry.empty() ? "empty" : c.entry));
    return out;
}

}  // namespace

std::string spoken_screen(engine::App& app) {
    engine::Screen* screen = app.screen();
    if (!screen) return {};
    std::string out;
    if (auto* cw = dynamic_cast<Crossword*>(screen)) {
        if (auto* title = cw->find_as<engine::Label>("TitleLabel"))
            add_sentence(out, title->text());
        if (cw->puzzle()) add_sentence(out, describe_board(cw->board()));
        if (cw->CoinsButton) add_sentence(out, "Coins: " + cw->CoinsButton->text());
    } else if (auto* home = dynamic_cast<Home*>(screen)) {
        static constexpr const char* kTabs[] = {"Easy", "Normal", "Hard"};
        const int tab = home->selected_tab;
        // A tab number outside 0 to 2 is read as "Easy", which keeps the array access in range.
        add_sentence(out, std::string("Russian Crossword, ") +
                              kTabs[tab >= 0 && tab < 3 ? tab : 0] + " puzzles");
        if (home->CoinsButton) add_sentence(out, "Coins: " + home->CoinsButton->text());
    } else if (auto* words = dynamic_cast<Words*>(screen)) {
        add_sentence(out, "Word book");
        if (words->WordsCountLabel) add_sentence(out, words->WordsCountLabel->text());
    }
    if (engine::Popup* p = top_popup(*screen)) add_sentence(out, describe_popup(*p));
    return out;
}

}  // namespace game
