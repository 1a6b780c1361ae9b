#include "game/words/words.h"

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

std::vector<std::string> record_of(engine::Storage& storage) {
    SaveFiles files(storage);
    if (!files.exists(SAVEGAME_FILE)) return {};
    return files.read_entries(SAVEGAME_FILE).value_or(std::vector<std::string>{});
}

engine::ButtonLook order_look(bool chosen) {
    engine::ButtonLook look = theme::BUTTON;
    look.fill = chosen ? theme::accent : engine::rgb(0xffffff);
    look.fill_down = chosen ? theme::accent : engine::rgb(0xdfe3ea);
    look.text = chosen ? engine::rgb(0xffffff) : theme::ink;
    look.border = chosen ? engine::Color{0, 0, 0, 0} : theme::square_edge;
    look.radius = 24;
    look.text_size = 23;
    return look;
}
}  // namespace

Words::Words(GameContext& ctx)
    : Screen(screen_key(ScreenId::Words)),
      ctx_(ctx),
      book_(ctx.catalogue, record_of(ctx.app.storage())) {
    book_.add_memory(
        load_memory(ctx.app.storage(), [&ctx](const std::string& l) { ctx.app.print(l); }),
        ctx.lexicon.get(), day_number(ctx.app.platform().local_date()));
    build_layout();
    set_order(WordOrder::ByPuzzle);
}

engine::Color Words::clear_color() const {
    return theme::background;
}

void Words::build_layout() {
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);
    ui.add<engine::Panel>("Background", engine::Vec2{theme::SCREEN_W, theme::SCREEN_H},
                          theme::background);
    list_ = &ui.add<WordList>("WordList", engine::Vec2{theme::SCREEN_W, theme::SCREEN_H - kListY});
    list_->set_position({0, kListY});
    list_->set_strengths(&book_);
    list_->on_word_tapped.connect([this](std::size_t i) { say(i); });
    list_->on_example_tapped.connect([this](std::size_t i) { say_example(i); });

    ui.add<engine::Panel>("TopBar", engine::Vec2{theme::SCREEN_W, kBarH}, theme::bar);
    engine::TextStyle title;
    title.size = 28;
    title.bold = true;
    title.color = engine::rgb(0xffffff);
    title.h = engine::HAlign::Left;
    ui.add<engine::Label>("TitleLabel", engine::Vec2{300, kBarH}, "Word book", title)
        .set_position({86, 0});
    engine::ButtonLook back = theme::BUTTON;
    back.fill = engine::rgb(0x3a5f8f);
    back.fill_down = engine::rgb(0x2c4a70);
    back.radius = 14;
    back.text_size = 34;
    WordsBackButton = &ui.add<engine::Button>("WordsBackButton", engine::Vec2{58, 58}, "‹", back);
    WordsBackButton->set_position({14, 13});
    WordsBackButton->on_pressed.connect([this] { back_requested(); });
    engine::ButtonLook practice = back;
    practice.fill = theme::go;
    practice.fill_down = theme::go.modulate(theme::pressed_shade);
    practice.text_size = 22;
    WordsPracticeButton =
        &ui.add<engine::Button>("WordsPracticeButton", engine::Vec2{150, 58}, "Practice", practice);
    WordsPracticeButton->set_position({theme::SCREEN_W - 164, 13});
    WordsPracticeButton->on_pressed.connect(
        [this] { ctx_.app.change_screen(screen_key(ScreenId::Practice)); });

    engine::TextStyle count;
    count.size = 26;
    count.bold = true;
    count.color = theme::ink;
    WordsCountLabel = &ui.add<engine::Label>(
        "WordsCountLabel", engine::Vec2{theme::SCREEN_W - 40, 36}, met_text(book_.met()), count);
    WordsCountLabel->set_position({20, 94});
    engine::TextStyle note;
    note.size = 17;
    note.color = engine::rgb(0xb0552b);
    WordsNoteLabel =
        &ui.add<engine::Label>("WordsNoteLabel", engine::Vec2{theme::SCREEN_W - 40, 22}, "", note);
    WordsNoteLabel->set_position({20, 126});

    const float w = (theme::SCREEN_W - 60 - 24) / 3;
    ByPuzzleButton = &ui.add<engine::Button>("ByPuzzleButton", engine::Vec2{w, 50}, "By puzzle");
    ByPuzzleButton->set_position({30, kOrderY});
    ByPuzzleButton->on_pressed.connect([this] { set_order(WordOrder::ByPuzzle); });
    AlphabetButton = &ui.add<engine::Button>("AlphabetButton", engine::Vec2{w, 50}, "А – Я");
    AlphabetButton->set_position({30 + w + 12, kOrderY});
    AlphabetButton->on_pressed.connect([this] { set_order(WordOrder::Alphabet); });
    DueFirstButton = &ui.add<engine::Button>("DueFirstButton", engine::Vec2{w, 50}, "Due first");
    DueFirstButton->set_position({30 + 2 * (w + 12), kOrderY});
    DueFirstButton->on_pressed.connect([this] { set_order(WordOrder::DueFirst); });
}

void Words::set_order(WordOrder order) {
    order_ = order;
    ByPuzzleButton->look() = order_look(order == WordOrder::ByPuzzle);
    AlphabetButton->look() = order_look(order == WordOrder::Alphabet);
    DueFirstButton->look() = order_look(order == WordOrder::DueFirst);
    rows_ = book_.rows(order);
    list_->show(rows_, book_.words(order));
}

void Words::say(std::size_t i) {
    const auto& words = listed();
    if (i >= words.size()) return;
    WordsNoteLabel->set_text(spoken_note(say_word(ctx_.app, ctx_.global, words[i].form)));
    // The word opens its sentence, to be heard with a tap of its own.
    if (!words[i].example.empty()) list_->set_open(i);
}

void Words::say_example(std::size_t i) {
    const auto& words = listed();
    if (i >= words.size() || words[i].example.empty()) return;
    WordsNoteLabel->set_text(spoken_note(say_word(ctx_.app, ctx_.global, words[i].example)));
}

void Words::back_requested() {
    ctx_.app.change_screen(screen_key(ScreenId::Home));
}

}  // namespace game
