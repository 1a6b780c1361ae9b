#include "app/dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "ads/ad_service.h"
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

using nlohmann::json;

namespace {

// How many significant digits the shortest decimal that reads back as v has;
// 1 where the library cannot tell (the web build's lacks a float to_chars).
int fewest_digits(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (ec != std::errc{}) return 1;
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    text = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    const std::size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
#else
    (void)v;
    return 1;
#endif
}

}  // namespace

json number(float v) {
    if (!std::isfinite(v)) return json(static_cast<double>(v));
    // Whole floats below 2^24 are exact and print as themselves: most of a
    // dump's numbers, spared the search below.
    if (std::abs(v) < 16777216.0f && v == std::trunc(v)) return json(static_cast<long long>(v));
    // Below 1024 a float's step is under 2^-13, so a decimal of up to three
    // places that reads back as it is the shortest, and the one printf
    // rounds to (a tie half-way between two such decimals never reads back).
    if (std::abs(v) < 1024.0f) {
        double scale = 1;
        for (int places = 1; places <= 3; ++places) {
            scale *= 10;
            const double scaled = static_cast<double>(v) * scale;  // exact
            const double whole = std::round(scaled);
            if (std::abs(scaled - whole) == 0.5) break;
            if (static_cast<float>(whole / scale) == v) return json(whole / scale);
        }
    }
    // The fewest significant digits that read back as the same float, as
    // printf rounds them. No fewer digits than the shortest form can.
    char buf[64];
    for (int digits = fewest_digits(v); digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    double d = std::strtod(buf, nullptr);
    if (d == static_cast<double>(static_cast<long long>(d)) && std::abs(d) < 1e15) {
        return json(static_cast<long long>(d));
    }
    return json(d);
}

namespace {

// The objects are built by their maps, members in key order, each placed at
// the end with no search: json's initializer lists copy each member several
// times, which made most of a dump's cost.
class Members {
  public:
    template <class V>
    Members& add(const char* key, V&& value) {
        o_.emplace_hint(o_.end(), key, std::forward<V>(value));
        return *this;
    }
    json::object_t take() { return std::move(o_); }

  private:
    json::object_t o_;
};

json point(engine::Vec2 p) {
    return Members().add("x", number(p.x)).add("y", number(p.y)).take();
}

json rect(engine::Rect r) {
    return Members()
        .add("height", number(r.h))
        .add("width", number(r.w))
        .add("x", number(r.x))
        .add("y", number(r.y))
        .take();
}

// Whether a node is a board cell, whose parts the board reports. Every
// square is made with this name, so the name spares most nodes the cast.
bool is_square(const engine::Node& n) {
    return n.name() == "Square" && dynamic_cast<const game::Square*>(&n);
}

json global_fields(const game::Global& g) {
    return json{{"sound", g.get_sound()},
                {"puzzle_fixed", g.get_puzzle_fixed()},
                {"blanks_disabled", g.get_blanks_disabled()},
                {"puzzle_number", g.get_puzzle_number()},
                {"completed_puzzle_number", g.get_completed_puzzle_number()},
                {"puzzle_group", std::string(game::difficulty_folder(g.get_puzzle_group()))},
                {"reward_videos_enabled", g.is_reward_videos_enabled()},
                {"checked_save", g.get_checked_save()},
                {"word_cards", g.get_word_cards()},
                {"say_words", g.get_say_words()},
                {"how_to_due", g.get_how_to_due()},
                {"banner_loaded", g.banner_loaded}};
}

template <class F>
void walk(engine::Node& n, F&& f) {
    if (!f(n)) return;
    for (std::size_t i = 0; i < n.child_count(); ++i)
        walk(n.child(i), f);
}

json controls(engine::Screen& screen) {
    json::object_t out;
    walk(screen, [&](engine::Node& n) {
        if (n.name().empty()) return true;  // unnamed: not listed, nor a square
        // A board cell's parts are reported with the board.
        if (is_square(n)) return false;
        engine::Control* c = n.as_control();
        if (!c) return true;
        auto [at, first] = out.try_emplace(c->name());
        if (!first) return true;
        Members j;
        j.add("disabled", c->disabled()).add("opacity", number(c->opacity()));
        if (auto* t = dynamic_cast<engine::ToggleButton*>(c)) j.add("pressed", t->pressed());
        j.add("rect", rect(c->screen_rect()));
        if (const std::string* text = c->text_ptr()) j.add("text", *text);
        j.add("visible", c->is_visible_in_tree());
        at->second = j.take();
        return true;
    });
    return out;
}

json popups(engine::Screen& screen) {
    std::vector<engine::Popup*> shown;
    walk(screen, [&](engine::Node& n) {
        if (is_square(n)) return false;  // no popup inside
        if (auto* p = dynamic_cast<engine::Popup*>(&n); p && p->is_visible_in_tree()) {
            shown.push_back(p);
        }
        return true;
    });
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto* a, auto* b) { return a->layer() > b->layer(); });
    json out = json::array();
    for (auto* p : shown)
        out.push_back(p->name());
    return out;
}

json word_lists(const std::vector<game::BoardWord>& words) {
    json out = json::array();
    for (const auto& w : words)
        out.push_back(w.cells);
    return out;
}

json board(game::Crossword& cw) {
    const game::Board& board = cw.board();
    json sq = json::array();
    for (const game::Cell& c : board.cells()) {
        const std::size_t i = sq.size();
        Members o;
        o.add("accross_word", c.in_across)
            .add("accross_word_index", c.across_index)
            .add("accross_word_number", c.across_number)
            .add("color", game::square_fill(c.color).to_hex())
            .add("down_word", c.in_down)
            .add("down_word_index", c.down_index)
            .add("down_word_number", c.down_number)
            .add("drawn", game::drawn_letter(board, i))
            .add("letter", c.letter)
            .add("locked", c.locked)
            .add("marked", board.marked(i))
            .add("number_text", c.number)
            .add("orientation", std::string(game::orientation_name(c.orientation)))
            .add("position", point(cw.squares().at(i)->position()))
            .add("selected", board.selected() == i)
            .add("text", c.entry);
        sq.push_back(o.take());
    }
    json blanks = json::array();
    engine::Node* container = cw.blanks_container();
    if (container) {
        for (const auto& b : container->children())
            blanks.push_back(point(b->position()));
    }
    return json{{"completed", board.completed()},
                {"end_game", board.end_game()},
                {"zoom_level", cw.zoom_level()},
                {"scale", number(cw.holder().scale().x)},
                {"position", point(cw.puzzle()->screen_transform().origin)},
                {"screen_scale", number(cw.puzzle()->screen_transform().scale.x)},
                {"blanks_visible", container && container->is_visible_in_tree()},
                {"blank_count", blanks.size()},
                {"squares", std::move(sq)},
                {"blanks", std::move(blanks)},
                {"accross_words", word_lists(board.across_words())},
                {"down_words", word_lists(board.down_words())},
                {"accross_clues", board.clue_list(game::Orientation::Across)},
                {"down_clues", board.clue_list(game::Orientation::Down)}};
}

json word_card(const game::WordCard& card) {
    const auto& w = card.word();
    if (!w) return nullptr;
    return json{{"word", w->word},
                {"form", w->form},
                {"gloss", w->gloss},
                {"note", w->note},
                {"opacity", number(card.opacity())},
                {"rect", rect(card.rect())}};
}

// The completion popup's list of words while it is open: where each row
// stands on the screen, and which rows the list's view shows whole.
json review(const game::LevelCompletePopup& popup) {
    if (!popup.is_visible_in_tree()) return nullptr;
    const game::ReviewList& list = popup.list();
    const engine::Rect view = list.screen_rect();
    const float k = list.screen_transform().scale.y;
    json words = json::array();
    for (std::size_t i = 0; i < popup.words().size(); ++i) {
        const game::LearnerWord& w = popup.words()[i];
        auto span = list.word_span(i);
        const engine::Rect row{view.x, view.y + (span->first - list.scroll()) * k, view.w,
                               (span->second - span->first) * k};
        words.push_back(json{{"word", w.word},
                             {"form", w.form},
                             {"gloss", w.gloss},
                             {"note", w.note},
                             {"example", w.example},
                             {"example_en", w.example_en},
                             {"verdict", i < popup.verdicts().size() ? popup.verdicts()[i] : ""},
                             {"rect", rect(row)},
                             {"in_view", list.word_rect(i).has_value()}});
    }
    return json{{"rect", rect(view)},
                {"scroll", number(list.scroll())},
                {"max_scroll", number(list.max_scroll())},
                {"words", std::move(words)}};
}

json sounds(engine::Screen& screen) {
    json out = json::object();
    walk(screen, [&](engine::Node& n) {
        if (auto* p = dynamic_cast<engine::AudioPlayer*>(&n)) {
            json& entry = out[p->owner()][p->name()];
            if (entry.is_null()) {
                entry = json{{"volume_db", number(p->volume_db())}, {"plays", 0}};
            }
            entry["plays"] = entry["plays"].get<int>() + p->plays();
            p->clear_plays();
        }
        return true;
    });
    return out;
}

json files(const engine::Storage& storage) {
    json out = json::object();
    for (const char* name : game::VALUE_FILES) {
        if (!storage.file_exists(name)) continue;
        auto v = storage.read_value(name);
        if (!v) {
            out[name] = nullptr;
        } else if (auto* i = std::get_if<std::int64_t>(&*v)) {
            out[name] = *i;
        } else {
            out[name] = std::get<std::string>(*v);
        }
    }
    for (const char* name : game::LINE_FILES) {
        if (!storage.file_exists(name)) continue;
        auto lines = storage.read_lines(name);
        out[name] = lines ? json(*lines) : json(nullptr);
    }
    return out;
}

// Read as the game reads it, but without its console line: a damaged file
// shows as null.
json memory(const engine::Storage& storage) {
    auto bytes = storage.read_bytes(game::MEMORY_FILE);
    if (!bytes) return json::array();
    auto m = game::WordMemory::parse(*bytes);
    if (!m) return nullptr;
    json out = json::array();
    out.get_ref<json::array_t&>().reserve(m->words().size());
    for (const auto& [word, s] : m->words()) {
        Members w;
        w.add("difficulty", s.card.difficulty)
            .add("due", game::day_text(s.card.due))
            .add("lapses", s.card.lapses)
            .add("last_grade", std::string(game::grade_name(s.last_grade)))
            .add("last_review", game::day_text(s.card.last_review))
            .add("reps", s.card.reps)
            .add("stability", s.card.stability)
            .add("word", word);
        out.push_back(w.take());
    }
    return out;
}

// The practice crossword's words in board order, each with the grade it
// was given in this visit (null until then), and the streak.
json practice(const game::Crossword& cw) {
    json words = json::array();
    const game::PracticeSession* p = cw.practice();
    const game::LearningLog* log = cw.log();
    const int today = log ? log->today() : 0;
    if (p) {
        for (std::size_t i = 0; i < p->words.size(); ++i) {
            const game::LearnerWord& w = p->words[i];
            json grade = nullptr;
            json again = nullptr;
            if (const game::BoardLearning* l = cw.learning()) {
                for (const game::GivenGrade& g : l->given()) {
                    if (g.word != i) continue;
                    grade = std::string(game::grade_name(g.grade));
                    again = g.state.card.due - today;
                }
            }
            words.push_back(json{{"word", w.word},
                                 {"form", w.form},
                                 {"gloss", w.gloss},
                                 {"note", w.note},
                                 {"due", static_cast<bool>(p->due[i])},
                                 {"grade", grade},
                                 {"again_in", again}});
        }
    }
    return json{{"due_count", p ? p->due_count : 0},
                {"streak", log ? log->memory().streak(today) : 0},
                {"words", std::move(words)}};
}

json home(game::Home& h) {
    json buttons = json::array();
    for (engine::Node* n : h.collection(game::Collection::AllPuzzleButtons)) {
        auto* b = static_cast<game::PuzzleButton*>(n);
        auto tint = b->tint_color();
        buttons.push_back(json{{"puzzle", b->puzzle()},
                               {"status", std::string(game::status_name(b->get_status()))},
                               {"disabled", b->button().disabled()},
                               {"tint", tint ? json(tint->to_hex()) : json(nullptr)},
                               {"marker", b->marker_shown()},
                               {"visible", b->is_visible_in_tree()}});
    }
    return json{{"selected_tab", h.selected_tab}, {"buttons", std::move(buttons)}};
}

json listed_words(const game::Words& w) {
    json out = json::array();
    const auto& listed = w.listed();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const game::LearnerWord& e = listed[i];
        out.push_back(json{{"word", e.word},
                           {"form", e.form},
                           {"gloss", e.gloss},
                           {"note", e.note},
                           {"example", e.example},
                           {"example_en", e.example_en},
                           {"open", w.open_word() == i},
                           {"in_view", w.word_centre(i).has_value()},
                           {"puzzle", e.puzzle}});
        const game::WordStrength* st = w.book().strength(e.word);
        if (st) {
            out.back()["recall"] = st->recall;
            out.back()["due_in"] = st->due_in;
        }
    }
    return out;
}

}  // namespace

json make_dump(game::Game& game, headless::HeadlessPlatform& platform) {
    return make_dump(game, platform.take_console(), platform.take_spoken());
}

json make_dump(game::Game& game, const std::vector<std::string>& console,
               const std::vector<std::string>& spoken) {
    engine::App& app = game.app();
    json d;
    d["screen"] = app.screen_name();
    d["global"] = global_fields(game.global());
    if (engine::Screen* s = app.screen()) {
        d["controls"] = controls(*s);
        d["popups"] = popups(*s);
        if (auto* cw = dynamic_cast<game::Crossword*>(s); cw && cw->puzzle()) {
            d["board"] = board(*cw);
            d["word_card"] = word_card(*cw->WordCard_);
            d["review"] = review(*cw->LevelCompletePopup_);
            const game::Celebration& c = *cw->Celebration_;
            d["celebration"] = c.running()
                                   ? json{{"coins", c.coins()},
                                          {"elapsed", number(static_cast<float>(c.elapsed()))}}
                                   : json(nullptr);
        }
        if (auto* h = dynamic_cast<game::Home*>(s)) d["home"] = home(*h);
        if (auto* cw = dynamic_cast<game::Crossword*>(s); cw && cw->practicing())
            d["practice"] = practice(*cw);
        if (auto* w = dynamic_cast<game::Words*>(s)) d["words"] = listed_words(*w);
        d["sounds"] = sounds(*s);
        if (auto* a = s->find_as<ads::AdService>("Ads")) {
            d["ads"] = json{{"interstitial", ads::state_name(a->interstitial_state())},
                            {"rewarded_video", ads::state_name(a->video_state())}};
        }
    }
    d["camera"] =
        json{{"position", point(app.camera().position)}, {"zoom", number(app.camera().zoom)}};
    d["screen_reader"] = game::spoken_screen(app);
    const engine::View& view = app.view();
    d["view"] = json{{"width", number(view.size.x)},
                     {"height", number(view.size.y)},
                     {"orientation", view.landscape() ? "landscape" : "portrait"},
                     {"scale", number(view.scale)},
                     {"safe", json{{"top", number(view.safe.top)},
                                   {"right", number(view.safe.right)},
                                   {"bottom", number(view.safe.bottom)},
                                   {"left", number(view.safe.left)}}}};
    d["console"] = console;
    d["spoken"] = spoken;
    d["files"] = files(app.storage());
    d["memory"] = memory(app.storage());
    return d;
}

}  // namespace app
