#pragma once

#include <optional>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/label.h"
#include "game/game_context.h"
#include "game/words/word_book.h"
#include "game/words/word_list.h"

namespace game {

// The word book: every word of the solved puzzles, by puzzle or from А to Я,
// each to be heard again with a tap. It reads the completion record and the
// catalogue and writes nothing; back leads Home.
class Words : public engine::Screen {
  public:
    explicit Words(GameContext& ctx);

    void set_order(WordOrder order);
    WordOrder order() const { return order_; }
    // The entries as listed now.
    const std::vector<LearnerWord>& listed() const { return book_.words(order_); }
    const WordBook& book() const { return book_; }
    std::optional<engine::Vec2> word_centre(std::size_t i) const { return list_->word_centre(i); }
    const WordList& list() const { return *list_; }
    std::optional<engine::Vec2> example_centre(std::size_t i) const {
        return list_->example_centre(i);
    }
    // The entry whose sentence shows, if one does.
    std::optional<std::size_t> open_word() const { return list_->open(); }

    void back_requested() override;
    engine::Color clear_color() const override;

    engine::Button* WordsBackButton = nullptr;
    engine::Label* WordsCountLabel = nullptr;
    engine::Label* WordsNoteLabel = nullptr;
    engine::Button* ByPuzzleButton = nullptr;
    engine::Button* AlphabetButton = nullptr;
    engine::Button* DueFirstButton = nullptr;
    engine::Button* WordsPracticeButton = nullptr;

    void layout(const engine::View& view) override;

  private:
    void build_layout();
    void say(std::size_t i);
    void say_example(std::size_t i);

    GameContext& ctx_;
    WordBook book_;
    WordOrder order_ = WordOrder::ByPuzzle;
    std::vector<WordBookRow> rows_;
    WordList* list_ = nullptr;
    engine::Control* background_ = nullptr;
    engine::Control* top_bar_ = nullptr;
    engine::Control* title_ = nullptr;
};

}  // namespace game
