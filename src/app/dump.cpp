/*
 * Describes the running game as one JSON object. make_dump() writes the outer object in key order
 * and passes the writer to a helper for each larger section; a helper writes one complete value,
 * so its key has to be written just before the call. Sections tied to one screen are left out
 * while another is up, but files, memory and globals are in every dump. Taking a dump changes
 * state: the play counts of the sound players are cleared as they are read.
 */
#include "app/dump.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "ads/ad_service.h"
#include "app/json_writer.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/control.h"
#include "engine/popup.h"
#include "game/board/crossword.h"
#include "game/board/level_complete_popup.h"
#include "game/board/model/drawn_letter.h"
#include "game/global.h"
#include "game/home/home.h"
#include "game/home/puzzle_button.h"
#include "game/memory/day_number.h"
#include "game/memory/memory_file.h"
#include "game/save_files.h"
#include "game/spoken_screen.h"
#include "game/words/words.h"

namespace app {

namespace {

// Every object below writes its members in the order the library keeps
// them (by their bytes: "_" before letters, a prefix before its longer
// keys); the writer checks it in a debug build.

void point(JsonWriter& j, engine::Vec2 p) {
    j.begin_object();
    j.number_field("x", p.x).number_field("y", p.y);
    j.end_object();
}

void rect(JsonWriter& j, engine::Rect r) {
    j.begin_object();
    j.number_field("height", r.h)
        .number_field("width", r.w)
        .number_field("x", r.x)
        .number_field("y", r.y);
    j.end_object();
}

// Whether a node is a board cell, whose parts the board reports. Every
// square is made with this name, so the name spares most nodes the cast.
bool is_square(const engine::Node& n) {
    // The name is compared first because it is cheap; the cast then confirms the type, since
    // another node could carry the same name.
    return n.name() == "Square" && dynamic_cast<const game::Square*>(&n);
}

void global_fields(JsonWriter& j, const game::Global& g) {
    j.begin_object();
    j.field("banner_loaded", g.banner_loaded)
        .field("blanks_disabled", g.get_blanks_disabled())
        .field("checked_save", g.get_checked_save())
        .field("completed_puzzle_number", g.get_completed_puzzle_number())
        .field("how_to_due", g.get_how_to_due())
        .field("puzzle_fixed", g.get_puzzle_fixed())
        .field("puzzle_group", game::difficulty_folder(g.get_puzzle_group()))
        .field("puzzle_number", g.get_puzzle_number())
        .field("reward_videos_enabled", g.is_reward_videos_enabled())
        .field("say_words", g.get_say_words())
        .field("sound", g.get_sound())
        .field("word_cards", g.get_word_cards());
    j.end_object();
}

// Visits a node before its children, in child order. The visitor returns false to skip everything
// below the node, not to end the walk: its siblings are still visited.
template <class F>
void walk(engine::Node& n, F&& f) {
    if (!f(n)) return;
    for (std::size_t i = 0; i < n.child_count(); ++i)
        walk(n.child(i), f);
}

// Named controls by name; of two with one name, the first in the tree.
void controls(JsonWriter& j, engine::Screen& screen) {
    std::vector<engine::Control*> found;
    walk(screen, [&](engine::Node& n) {
        // Returning true still leads into the children, so a named control inside an unnamed
        // container is found.
        if (n.name().empty()) return true;  // unnamed: not listed, nor a square
        // A board cell's parts are reported with the board.
        if (is_square(n)) return false;
        if (engine::Control* c = n.as_control()) found.push_back(c);
        return true;
    });
    // The walk collects controls in tree order and the stable sort keeps that order among equal
    // names. std::unique then keeps the first of each run, which is the first in the tree; an
    // unstable sort could leave either one. Sorting also gives the keys the order the writer
    // checks.
    std::stable_sort(found.begin(), found.end(),
                     [](auto* a, auto* b) { return a->name() < b->name(); });
    found.erase(std::unique(found.begin(), found.end(),
                            [](auto* a, auto* b) { return a->name() == b->name(); }),
                found.end());
    j.begin_object();
    for (engine::Control* c : found) {
        j.key(c->name()).begin_object();
        j.field("disabled", c->disabled()).number_field("opacity", c->opacity());
        if (auto* t = dynamic_cast<engine::ToggleButton*>(c)) j.field("pressed", t->pressed());
        rect(j.key("rect"), c->screen_rect());
        // A null pointer means the control has no text to report, and the field is then left out,
        // which differs from an empty text.
        if (const std::string* text = c->text_ptr()) j.field("text", *text);
        j.field("visible", c->is_visible_in_tree());
        j.end_object();
    }
    j.end_object();
}

void popups(JsonWriter& j, engine::Screen& screen) {
    std::vector<engine::Popup*> shown;
    walk(screen, [&](engine::Node& n) {
        if (is_square(n)) return false;  // no popup inside
        // A hidden popup is not listed, but the walk still goes on into its children.
        if (auto* p = dynamic_cast<engine::Popup*>(&n); p && p->is_visible_in_tree()) {
            shown.push_back(p);
        }
        return true;
    });
    // The highest layer comes first, and popups on the same layer stay in tree order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto* a, auto* b) { return a->layer() > b->layer(); });
    j.begin_array();
    for (auto* p : shown)
        j.value(p->name());
    j.end_array();
}

void word_lists(JsonWriter& j, const std::vector<game::BoardWord>& words) {
    j.begin_array();
    for (const auto& w : words)
        j.value(w.cells);
    j.end_array();
}

void board(JsonWriter& j, game::Crossword& cw) {
    const game::Board& board = cw.board();
    engine::Node* container = cw.blanks_container();
    // The container can be null. The dump then gives a count of 0, an empty "blanks" array and
    // "blanks_visible" false, so the keys are there either way.
    const std::size_t blank_count = container ? container->children().size() : 0;
    j.begin_object();
    j.field("accross_clues", board.clue_list(game::Orientation::Across));
    word_lists(j.key("accross_words"), board.across_words());
    j.field("blank_count", blank_count);
    j.key("blanks").begin_array();
    if (container) {
        for (const auto& b : container->children())
            point(j, b->position());
    }
    j.end_array();
    j.field("blanks_visible", container && container->is_visible_in_tree())
        .field("completed", board.completed())
        .field("down_clues", board.clue_list(game::Orientation::Down));
    word_lists(j.key("down_words"), board.down_words());
    j.field("end_game", board.end_game());
    // Taken from the transform to the screen, while the positions of blanks and squares in this
    // object are the nodes' own position() values. The two cannot be compared without applying the
    // transform.
    point(j.key("position"), cw.puzzle()->screen_transform().origin);
    // "scale" is the holder's own factor and "screen_scale" the one in the puzzle's transform to
    // the screen. Only the x factor of each is written.
    j.number_field("scale", cw.holder().scale().x)
        .number_field("screen_scale", cw.puzzle()->screen_transform().scale.x);
    j.key("squares").begin_array();
    const auto& cells = board.cells();
    // One index serves the model's cells, the drawn letters, the marks and the square nodes on the
    // screen, so cells() and squares() must keep the same order and length.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const game::Cell& c = cells[i];
        j.begin_object();
        j.field("accross_word", c.in_across)
            .field("accross_word_index", c.across_index)
            .field("accross_word_number", c.across_number)
            .field("color", game::square_fill(c.color).to_hex())
            .field("down_word", c.in_down)
            .field("down_word_index", c.down_index)
            .field("down_word_number", c.down_number)
            .field("drawn", game::drawn_letter_view(board, i))
            .field("letter", c.letter)
            .field("locked", c.locked)
            .field("marked", board.marked(i))
            .field("number_text", c.number)
            .field("orientation", game::orientation_name(c.orientation));
        point(j.key("position"), cw.squares().at(i)->position());
        j.field("selected", board.selected() == i).field("text", c.entry);
        j.end_object();
    }
    j.end_array();
    j.field("zoom_level", cw.zoom_level());
    j.end_object();
}

void word_card(JsonWriter& j, const game::WordCard& card) {
    const auto& w = card.word();
    // A card without a word is written as null, so "word_card" is present whenever the board is.
    if (!w) return j.null();
    j.begin_object();
    j.field("form", w->form)
        .field("gloss", w->gloss)
        .field("note", w->note)
        .number_field("opacity", card.opacity());
    rect(j.key("rect"), card.rect());
    j.field("word", w->word);
    j.end_object();
}

// The completion popup's list of words while it is open: where each row
// stands on the screen, and which rows the list's view shows whole.
void review(JsonWriter& j, const game::LevelCompletePopup& popup) {
    // A closed popup gives null rather than an empty list, so a reader can tell it from an open
    // one without words.
    if (!popup.is_visible_in_tree()) return j.null();
    const game::ReviewList& list = popup.list();
    const engine::Rect view = list.screen_rect();
    // Row spans and the scroll offset are in the list's own units, while the view's rectangle is
    // on the screen; k converts between them.
    const float k = list.screen_transform().scale.y;
    j.begin_object();
    j.number_field("max_scroll", list.max_scroll());
    rect(j.key("rect"), view);
    j.number_field("scroll", list.scroll());
    j.key("words").begin_array();
    for (std::size_t i = 0; i < popup.words().size(); ++i) {
        const game::LearnerWord& w = popup.words()[i];
        auto span = list.word_span(i);
        // Moves the row up by the scroll offset, then scales it. With the view at y 200, a scroll
        // of 50, k of 0.5 and a span of 80 to 120, the row stands at 200 + 30 * 0.5 = 215 and is
        // 20 high. Nothing is clipped, so a row scrolled away gets a rectangle outside the view.
        const engine::Rect row{view.x, view.y + (span->first - list.scroll()) * k, view.w,
                               (span->second - span->first) * k};
        j.begin_object();
        j.field("example", w.example)
            .field("example_en", w.example_en)
            .field("form", w.form)
            .field("gloss", w.gloss)
            .field("in_view", list.word_rect(i).has_value())
            .field("note", w.note);
        rect(j.key("rect"), row);
        // There may be fewer verdicts than words; a word without one gets an empty string.
        j.field("verdict", i < popup.verdicts().size() ? popup.verdicts()[i] : std::string())
            .field("word", w.word);
        j.end_object();
    }
    j.end_array();
    j.end_object();
}

// Plays by owner and name since the last dump, which they are taken from.
void sounds(JsonWriter& j, engine::Screen& screen) {
    struct Sound {
        float volume_db = 0;
        int plays = 0;
    };
    // Nested maps merge players found anywhere in the tree and hand out owners and names already
    // sorted, as the writer needs them.
    std::map<std::string, std::map<std::string, Sound>, std::less<>> found;
    // This walk does not skip the board's squares as controls() and popups() do, so players below
    // them are counted too.
    walk(screen, [&](engine::Node& n) {
        if (auto* p = n.as_audio_player()) {
            auto& by_name = found[p->owner()];
            // Inserts only when the name is new for this owner. Players sharing owner and name add
            // up their plays but keep the volume of the first one met: 2 plays at -6 dB and 3 at 0
            // dB are written as 5 plays at -6. A player with no plays is still listed, with 0.
            auto [at, first] = by_name.try_emplace(p->name());
            if (first) at->second.volume_db = p->volume_db();
            at->second.plays += p->plays();
            // Cleared for each player as it is read, so the next dump counts from zero. Two dumps
            // in a row therefore differ even if the game did nothing between them.
            p->clear_plays();
        }
        return true;
    });
    j.begin_object();
    for (const auto& [owner, by_name] : found) {
        j.key(owner).begin_object();
        for (const auto& [name, s] : by_name) {
            j.key(name).begin_object();
            j.field("plays", s.plays).number_field("volume_db", s.volume_db);
            j.end_object();
        }
        j.end_object();
    }
    j.end_object();
}

void files(JsonWriter& j, const engine::Storage& storage) {
    std::vector<std::pair<std::string_view, bool>> names;  // with whether it is of lines
    for (const char* name : game::VALUE_FILES)
        names.emplace_back(name, false);
    for (const char* name : game::LINE_FILES)
        names.emplace_back(name, true);
    // Value files were added first and the stable sort keeps them first among equal names, so a
    // name found in both lists is written as lines.
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    j.begin_object();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Of one name given twice, the later wins, as an assignment would.
        if (i + 1 < names.size() && names[i + 1].first == names[i].first) continue;
        const std::string name(names[i].first);
        // A file that does not exist has no key at all, while one that exists but cannot be read
        // is written as null.
        if (!storage.file_exists(name)) continue;
        j.key(name);
        if (names[i].second) {
            auto lines = storage.read_lines(name);
            if (lines) {
                j.value(*lines);
            } else {
                j.null();
            }
            continue;
        }
        auto v = storage.read_value(name);
        if (!v) {
            // The value holds either a number or a string, and the JSON keeps that type. A further
            // alternative in the variant would need its own branch here, because std::get throws
            // when the type does not match.
            j.null();
        } else if (auto* n = std::get_if<std::int64_t>(&*v)) {
            j.value(*n);
        } else {
            j.value(std::get<std::string>(*v));
        }
    }
    j.end_object();
}

// Read as the game reads it, but without its console line: a damaged file
// shows as null.
void memory(JsonWriter& j, const engine::Storage& storage) {
    // Reads the stored bytes, not the memory the game holds while running, so a review that has
    // not been saved does not show. No file gives an empty array, which keeps it apart from the
    // null of a damaged one.
    auto bytes = storage.read_bytes(game::MEMORY_FILE);
    if (!bytes) {
        j.begin_array();
        j.end_array();
        return;
    }
    auto m = game::WordMemory::parse(*bytes);
    if (!m) return j.null();
    j.begin_array();
    for (const auto& [word, s] : m->words()) {
        j.begin_object();
        j.field("difficulty", s.card.difficulty)
            .field("due", game::day_text(s.card.due))
            .field("lapses", s.card.lapses)
            .field("last_grade", game::grade_name(s.last_grade))
            .field("last_review", game::day_text(s.card.last_review))
            .field("reps", s.card.reps)
            .field("stability", s.card.stability)
            .field("word", word);
        j.end_object();
    }
    j.end_array();
}

// The practice crossword's words in board order, each with the grade it
// was given in this visit (null until then), and the streak.
void practice(JsonWriter& j, const game::Crossword& cw) {
    // Session and log are checked separately, as either can be null. Without a session there are 0
    // due words and an empty list; without a log the streak is 0.
    const game::PracticeSession* p = cw.practice();
    const game::LearningLog* log = cw.log();
    const int today = log ? log->today() : 0;
    j.begin_object();
    j.field("due_count", p ? p->due_count : 0)
        .field("streak", log ? log->memory().streak(today) : 0);
    j.key("words").begin_array();
    for (std::size_t i = 0; p && i < p->words.size(); ++i) {
        const game::LearnerWord& w = p->words[i];
        const game::GivenGrade* given = nullptr;
        if (const game::BoardLearning* l = cw.learning()) {
            for (const game::GivenGrade& g : l->given()) {
                // The loop does not stop at a match, so if a word was graded more than once in the
                // visit, the last grade is the one written.
                if (g.word == i) given = &g;
            }
        }
        j.begin_object();
        if (given) {
            // Days from today until the word is due again: a due day of 20045 with today at 20040
            // gives 5.
            j.field("again_in", given->state.card.due - today);
        } else {
            j.null_field("again_in");
        }
        j.field("due", static_cast<bool>(p->due[i])).field("form", w.form).field("gloss", w.gloss);
        // given is tested a second time because the keys must stay sorted: "again_in" comes before
        // "due", but "grade" only after "gloss".
        if (given) {
            j.field("grade", game::grade_name(given->grade));
        } else {
            j.null_field("grade");
        }
        j.field("note", w.note).field("word", w.word);
        j.end_object();
    }
    j.end_array();
    j.end_object();
}

void home(JsonWriter& j, game::Home& h) {
    j.begin_object();
    j.key("buttons").begin_array();
    for (engine::Node* n : h.collection(game::Collection::AllPuzzleButtons)) {
        // The cast is unchecked, so this collection must hold nothing but PuzzleButton nodes.
        auto* b = static_cast<game::PuzzleButton*>(n);
        j.begin_object();
        j.field("disabled", b->button().disabled())
            .field("marker", b->marker_shown())
            .field("puzzle", b->puzzle())
            .field("status", game::status_name(b->get_status()));
        if (auto tint = b->tint_color()) {
            j.field("tint", tint->to_hex());
        } else {
            j.null_field("tint");
        }
        j.field("visible", b->is_visible_in_tree());
        j.end_object();
    }
    j.end_array();
    j.field("selected_tab", h.selected_tab);
    j.end_object();
}

void listed_words(JsonWriter& j, const game::Words& w) {
    const auto& listed = w.listed();
    j.begin_array();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const game::LearnerWord& e = listed[i];
        const game::WordStrength* st = w.book().strength(e.word);
        j.begin_object();
        // Without a strength for the word, "due_in" here and "recall" below are left out, not
        // written as null.
        if (st) j.field("due_in", st->due_in);
        j.field("example", e.example)
            .field("example_en", e.example_en)
            .field("form", e.form)
            .field("gloss", e.gloss)
            .field("in_view", w.word_centre(i).has_value())
            .field("note", e.note)
            .field("open", w.open_word() == i)
            .field("puzzle", e.puzzle);
        if (st) j.field("recall", st->recall);
        j.field("word", e.word);
        j.end_object();
    }
    j.end_array();
}

}  // namespace

// Hands over the lines taken from the platform. The other overload lets a caller supply lines it
// has already collected.
std::string make_dump(game::Game& game, headless::HeadlessPlatform& platform) {
    return make_dump(game, platform.take_console(), platform.take_spoken());
}

std::string make_dump(game::Game& game, const std::vector<std::string>& console,
                      const std::vector<std::string>& spoken) {
    engine::App& app = game.app();
    engine::Screen* s = app.screen();
    auto* cw = dynamic_cast<game::Crossword*>(s);
    // Null also for a Crossword screen that has no puzzle yet. Board, celebration, review and word
    // card depend on this pointer, while the practice section needs only cw.
    game::Crossword* board_screen = cw && cw->puzzle() ? cw : nullptr;
    std::string text;
    // Room for a typical dump up front, so that the text is not copied again and again as it
    // grows; a longer one still fits by growing.
    text.reserve(64 * 1024);
    JsonWriter j(text);
    j.begin_object();
    // There may be no current screen. The sections that read its nodes are then skipped, and the
    // rest is written as usual.
    if (s) {
        if (auto* a = s->find_as<ads::AdService>("Ads")) {
            j.key("ads").begin_object();
            j.field("interstitial", ads::state_name(a->interstitial_state()))
                .field("rewarded_video", ads::state_name(a->video_state()));
            j.end_object();
        }
    }
    if (board_screen) board(j.key("board"), *board_screen);
    j.key("camera").begin_object();
    point(j.key("position"), app.camera().position);
    j.number_field("zoom", app.camera().zoom);
    j.end_object();
    if (board_screen) {
        const game::Celebration& c = *board_screen->Celebration_;
        j.key("celebration");
        // On a board screen the key is present either way: an object while the celebration runs,
        // null otherwise.
        if (c.running()) {
            j.begin_object();
            j.field("coins", c.coins()).number_field("elapsed", static_cast<float>(c.elapsed()));
            j.end_object();
        } else {
            j.null();
        }
    }
    j.field("console", console);
    if (s) controls(j.key("controls"), *s);
    files(j.key("files"), app.storage());
    global_fields(j.key("global"), game.global());
    if (auto* h = dynamic_cast<game::Home*>(s)) home(j.key("home"), *h);
    memory(j.key("memory"), app.storage());
    if (s) popups(j.key("popups"), *s);
    if (cw && cw->practicing()) practice(j.key("practice"), *cw);
    if (board_screen) review(j.key("review"), *board_screen->LevelCompletePopup_);
    j.field("screen", app.screen_name()).field("screen_reader", game::spoken_screen(app));
    if (s) sounds(j.key("sounds"), *s);
    j.field("spoken", spoken);
    const engine::View& view = app.view();
    j.key("view").begin_object();
    j.number_field("height", view.size.y)
        .field("orientation", view.landscape() ? "landscape" : "portrait");
    j.key("safe").begin_object();
    j.number_field("bottom", view.safe.bottom)
        .number_field("left", view.safe.left)
        .number_field("right", view.safe.right)
        .number_field("top", view.safe.top);
    j.end_object();
    j.number_field("scale", view.scale).number_field("width", view.size.x);
    j.end_object();
    if (board_screen) word_card(j.key("word_card"), *board_screen->WordCard_);
    // Last because "words" sorts after "word_card": the two share "word", and "_" comes before
    // "s".
    if (auto* w = dynamic_cast<game::Words*>(s)) listed_words(j.key("words"), *w);
    j.end_object();
    return text;
}

}  // namespace app
