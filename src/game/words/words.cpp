/*
 * Runs the word book screen: it loads the record and the practice memory into a WordBook, builds
 * the controls and shows the words in the chosen order. set_order() makes the rows and hands them
 * to the list with the matching words, and taps come back from the list as indices into those same
 * words. A tapped word is spoken and its sentence opened; a tapped sentence is spoken in turn. The
 * book must have its memory before the controls are built, because the count label takes its
 * number then.
 */
#include "game/words/words.h"

#include <algorithm>

#include "game/catalogue/catalogue.h"
#include "game/memory/day_number.h"
#include "game/memory/memory_file.h"
#include "game/save_files.h"
#include "game/screen_id.h"
#include "game/styles.h"
#include "game/theme.h"
#include "game/words/lexicon.h"
#include "game/words/say_word.h"

namespace game {

namespace {
constexpr float kBarH = 84;
constexpr float kOrderY = 150;
constexpr float kListY = 214;

// With no save file, or one whose entries can't be read, the book starts from an empty record.
std::vector<std::string> record_of(engine::Storage& storage) {
    SaveFiles files(storage);
    if (!files.exists(SAVEGAME_FILE)) return {};
    return files.read_entries(SAVEGAME_FILE).value_or(std::vector<std::string>{});
}

// The chosen button keeps its fill while pressed and has a transparent border, so it doesn't look
// as if pressing it would change something.
engine::ButtonLook order_look(bool chosen) {
    engine::ButtonLook look = theme::BUTTON;
    look.fill = chosen ? theme::accent : engine::rgb(0xffffff);
    look.fill_down = chosen ? theme::accent : engine::rgb(0xdfe3ea);
    look.text = chosen ? engine::rgb(0xffffff) : theme::ink;
    look.border = chosen ? engine::Color{0, 0, 0, 0} : theme::square_edge;
    look.radius = 24;
    look.text_size = 23;
    look.shrink_text = true;
    look.min_text_size = 14;
    return look;
}
}  // namespace

Words::Words(GameContext& ctx)
    : Screen(screen_key(ScreenId::Words)),
      ctx_(ctx),
      book_(ctx.catalogue, record_of(ctx.app.storage())) {
    // This adds words met only in practice to the count, so it has to come before build_layout(),
    // which writes the count into its label once.
    book_.add_memory(
        load_memory(ctx.app.storage(), [&ctx](const std::string& l) { ctx.app.print(l); }),
        ctx.lexicon.get(), day_number(ctx.app.platform().local_date()));
    build_layout();
    // Needs the buttons and the list that build_layout() has just made.
    set_order(WordOrder::ByPuzzle);
}

engine::Color Words::clear_color() const {
    return theme::background;
}

// Many controls start with an empty size here; layout(), called at the end, places them, and runs
// on its own for a given view without making anything new.
void Words::build_layout() {
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);
    background_ = &ui.add<engine::Panel>("Background", engine::Vec2{}, theme::background);
    list_ = &ui.add<WordList>("WordList", engine::Vec2{});
    // The list keeps a pointer to book_, which is a member of this screen.
    list_->set_strengths(&book_);
    list_->on_word_tapped.connect([this](std::size_t i) { say(i); });
    list_->on_example_tapped.connect([this](std::size_t i) { say_example(i); });

    top_bar_ = &ui.add<engine::Panel>("TopBar", engine::Vec2{}, theme::bar);
    engine::TextStyle title;
    title.size = 28;
    title.bold = true;
    title.color = engine::rgb(0xffffff);
    title.h = engine::HAlign::Left;
    title_ = &ui.add<engine::Label>("TitleLabel", engine::Vec2{300, kBarH}, "Word book", title);
    engine::ButtonLook back = theme::BUTTON;
    back.fill = engine::rgb(0x3a5f8f);
    back.fill_down = engine::rgb(0x2c4a70);
    back.radius = 14;
    back.text_size = 34;
    WordsBackButton = &ui.add<engine::Button>("WordsBackButton", engine::Vec2{58, 58}, "‹", back);
    WordsBackButton->on_pressed.connect([this] { back_requested(); });
    // Copied from the back button for its corner radius; the fills and text size are then
    // replaced.
    engine::ButtonLook practice = back;
    practice.fill = theme::go;
    practice.fill_down = theme::go.modulate(theme::pressed_shade);
    practice.text_size = 22;
    WordsPracticeButton =
        &ui.add<engine::Button>("WordsPracticeButton", engine::Vec2{150, 58}, "Practice", practice);
    WordsPracticeButton->on_pressed.connect(
        [this] { ctx_.app.change_screen(screen_key(ScreenId::Practice)); });

    engine::TextStyle count;
    count.size = 26;
    count.bold = true;
    count.color = theme::ink;
    count.wrap = true;
    count.min_size = 14;
    WordsCountLabel =
        &ui.add<engine::Label>("WordsCountLabel", engine::Vec2{}, met_text(book_.met()), count);
    engine::TextStyle note;
    note.size = 17;
    note.color = engine::rgb(0xb0552b);
    note.wrap = true;
    note.min_size = 12;
    WordsNoteLabel = &ui.add<engine::Label>("WordsNoteLabel", engine::Vec2{}, "", note);

    // The three order buttons get their looks from set_order(), which restyles them at every
    // change of order.
    ByPuzzleButton = &ui.add<engine::Button>("ByPuzzleButton", engine::Vec2{}, "By puzzle");
    ByPuzzleButton->on_pressed.connect([this] { set_order(WordOrder::ByPuzzle); });
    AlphabetButton = &ui.add<engine::Button>("AlphabetButton", engine::Vec2{}, "А – Я");
    AlphabetButton->on_pressed.connect([this] { set_order(WordOrder::Alphabet); });
    DueFirstButton = &ui.add<engine::Button>("DueFirstButton", engine::Vec2{}, "Due first");
    DueFirstButton->on_pressed.connect([this] { set_order(WordOrder::DueFirst); });
    // This class's own layout: called from the constructor, before any class
    // derived from it could be.
    Words::layout(ctx_.app.view());
}

void Words::layout(const engine::View& view) {
    const float W = view.size.x;
    const float H = view.size.y;
    const engine::Insets& safe = view.safe;
    const float left = safe.left;
    const float width = W - safe.left - safe.right;
    const float top = safe.top;
    background_->set_size({W, H});
    list_->set_position({0, top + kListY});
    // The list runs to the bottom edge of the screen and across its full width, while the labels
    // and buttons keep within the left and right insets.
    list_->set_size({W, H - top - kListY});
    // The top inset is added to the height, so the bar's colour also fills the strip above its
    // buttons.
    top_bar_->set_size({W, top + kBarH});
    title_->set_position({left + 86, top});
    title_->set_size({W - safe.right - 14 - (left + 86), kBarH});
    WordsBackButton->set_position({left + 14, top + 13});
    WordsCountLabel->set_position({left + 20, top + 94});
    WordsCountLabel->set_size({width - 40, 36});
    WordsNoteLabel->set_position({left + 20, top + 126});
    WordsNoteLabel->set_size({width - 40, 22});
    // The three order buttons share a row no wider than a phone's.
    const float row = std::min(width - 60, 480.f);
    // Two gaps of 12 are taken off before dividing. With a width of 384 the row is 324 and a
    // button 100, and they start at 30, 142 and 254 from the left inset, ending at 354.
    const float w = (row - 24) / 3;
    const float x = left + (width - row) / 2;
    ByPuzzleButton->set_size({w, 50});
    ByPuzzleButton->set_position({x, top + kOrderY});
    AlphabetButton->set_size({w, 50});
    AlphabetButton->set_position({x + w + 12, top + kOrderY});
    DueFirstButton->set_size({w, 50});
    DueFirstButton->set_position({x + 2 * (w + 12), top + kOrderY});
    // The 164 is the button's width of 150 and a margin of 14.
    WordsPracticeButton->set_position({W - safe.right - 164, top + 13});
}

void Words::set_order(WordOrder order) {
    order_ = order;
    ByPuzzleButton->look() = order_look(order == WordOrder::ByPuzzle);
    AlphabetButton->look() = order_look(order == WordOrder::Alphabet);
    DueFirstButton->look() = order_look(order == WordOrder::DueFirst);
    // The list points at rows_ itself, so replacing its contents must be followed at once by
    // show(), which measures the new rows, closes the open word and returns to the top. Both
    // arguments must come from the same order, as the rows hold indices into the words.
    rows_ = book_.rows(order);
    list_->show(rows_, book_.words(order));
}

void Words::say(std::size_t i) {
    const auto& words = listed();
    if (i >= words.size()) return;
    // A word that was spoken gives an empty note, which clears a message left by an earlier tap.
    WordsNoteLabel->set_text(spoken_note(say_word(ctx_.app, ctx_.global, words[i].form)));
    // The word opens its sentence, to be heard with a tap of its own.
    if (!words[i].example.empty()) list_->set_open(i);
}

// Goes through the same switch and voice checks as a single word, with the whole sentence as the
// text, and leaves the open row as it is.
void Words::say_example(std::size_t i) {
    const auto& words = listed();
    if (i >= words.size() || words[i].example.empty()) return;
    WordsNoteLabel->set_text(spoken_note(say_word(ctx_.app, ctx_.global, words[i].example)));
}

void Words::back_requested() {
    ctx_.app.change_screen(screen_key(ScreenId::Home));
}

}  // namespace game
