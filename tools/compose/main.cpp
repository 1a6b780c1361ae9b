// Composes one catalogue puzzle from the vocabulary lists; see tools/README.md.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "compose/grid_composer.h"
#include "compose/lattice_search.h"
#include "compose/layout_composer.h"
#include "game/board/board_geometry.h"
#include "game/puzzle_numbers.h"
#include "tools/check/catalogue_check.h"
#include "tools/check/catalogue_table.h"
#include "tools/check/grid_rules.h"
#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"
#include "tools/common/text_file.h"
#include "tools/compose/definition_writer.h"
#include "tools/compose/parallel_for.h"
#include "tools/compose/word_list.h"
#include "tools/forms/forms_table.h"
#include "tools/forms/learner_fields.h"

namespace {

struct Options {
    int number = 0;
    std::vector<std::string> word_files;
    std::string themes_file;
    std::string theme;
    std::string title;
    std::string level;
    std::string band;
    bool keep_shape = false;
    std::vector<std::string> fill_themes;
    bool fill_any = false;
    int width = 0;
    int height = 0;
    int min_words = 0;
    int max_words = 0;
    int across = -1;
    int down = -1;
    std::vector<std::string> exclude_files;
    std::vector<std::string> pool_files;
    std::string write_pool_file;
    std::string catalogue_dir;
    bool use_catalogue = true;
    std::uint32_t seed = 0;
    int attempts = 12;
    int beam_width = 40;
    int polish = -1;
    std::string out_dir;
    bool to_stdout = false;
    std::string forms_file;
};

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "crossword_compose: " << problem << "\n"
              << "usage: crossword_compose --number N [--words FILE]... [--theme T]\n"
                 "         [--fill-theme T]... [--fill-any] [--band A1..C1] [--keep-shape]\n"
                 "         [--title T] [--size N | --box WxH]\n"
                 "         [--count LO-HI] [--across A --down D] [--exclude FILE]...\n"
                 "         [--pool FILE]... [--write-pool FILE]\n"
                 "         [--catalogue DIR | --no-catalogue] [--seed S] [--attempts K] [--beam B] "
                 "[--polish P]\n"
                 "         [--out DIR | --stdout] [--forms FILE]\n"
                 "see tools/README.md\n";
    std::exit(2);
}

// The definition file with each word's learner form and note from forms.tsv.
// A word the table lacks gets an empty form, which the checker then names.
std::string with_learner_fields(const game::PuzzleDefinition& d, const std::string& layout_file,
                                const std::string& forms_file) {
    tools::FormsTable forms = tools::read_forms_table(forms_file);
    for (const std::string& p : forms.problems) {
        std::cerr << "crossword_compose: " << p << '\n';
    }
    auto answers = [](const std::vector<game::PlacedWord>& words) {
        std::vector<std::string> out;
        for (const game::PlacedWord& w : words) {
            out.push_back(w.answer);
        }
        return out;
    };
    std::vector<std::string> missing;
    tools::LearnerFields fields = tools::learner_fields_for(
        answers(d.accross_words), answers(d.down_words), forms.rows, missing);
    for (const std::string& m : missing) {
        std::cerr << "crossword_compose: " << m << " has no learner form in " << forms_file
                  << "; add it (tools/README.md)\n";
    }
    // The example sentences sit beside the forms; a forms file alone (as
    // the tests give) makes a definition without them.
    std::string examples_file =
        std::filesystem::path(forms_file).replace_filename("examples.tsv").string();
    if (std::filesystem::exists(examples_file)) {
        tools::ExamplesTable examples = tools::read_examples_table(examples_file);
        for (const std::string& p : examples.problems) {
            std::cerr << "crossword_compose: " << p << '\n';
        }
        std::vector<std::string> without;
        tools::add_example_fields(answers(d.accross_words), answers(d.down_words), examples.rows,
                                  fields, without);
        for (const std::string& m : without) {
            std::cerr << "crossword_compose: " << m << " has no example sentence in "
                      << examples_file << "; add one, then run crossword_forms apply\n";
        }
    }
    game::PuzzleDefinition written = d;
    if (written.grid_layout) {
        written.accross_words.clear();
        written.down_words.clear();
    }
    return tools::with_learner_fields(tools::definition_json(written, layout_file), fields);
}

std::string level_of(int number) {
    const auto band = game::band_of(number).value_or(game::Difficulty::Hard);
    return std::string(game::difficulty_folder(band));
}

// Usual word counts for a square of that side.
std::pair<int, int> default_counts(int size) {
    switch (size) {
        case 5:
            return {6, 8};
        case 7:
            return {8, 10};
        case 9:
            return {10, 13};
        case 10:
            return {12, 15};
        case 11:
            return {13, 17};
        case 12:
            return {14, 19};
        default:
            return {16, 22};
    }
}

Options parse(int argc, char** argv) {
    Options o;
    std::string source = CROSSWORD_SOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage(a + " needs a value");
            }
            return argv[++i];
        };
        auto pair = [&](char sep, int& first, int& second) {
            std::string v = value();
            auto at = v.find(sep);
            try {
                first = std::stoi(v.substr(0, at));
                second = at == std::string::npos ? first : std::stoi(v.substr(at + 1));
            } catch (const std::exception&) {
                usage("bad value for " + a);
            }
        };
        if (a == "--number") {
            o.number = std::stoi(value());
        } else if (a == "--words") {
            o.word_files.push_back(value());
        } else if (a == "--themes") {
            o.themes_file = value();
        } else if (a == "--theme") {
            o.theme = value();
        } else if (a == "--title") {
            o.title = value();
        } else if (a == "--level") {
            o.level = value();
        } else if (a == "--band") {
            o.band = value();
            if (tools::cefr_rank(o.band) < 0) {
                usage("--band wants one of A1, A2, B1, B2, C1");
            }
        } else if (a == "--keep-shape") {
            o.keep_shape = true;
        } else if (a == "--fill-theme") {
            o.fill_themes.push_back(value());
        } else if (a == "--fill-any") {
            o.fill_any = true;
        } else if (a == "--size") {
            pair('x', o.width, o.height);
        } else if (a == "--box") {
            pair('x', o.width, o.height);
        } else if (a == "--count") {
            pair('-', o.min_words, o.max_words);
        } else if (a == "--across") {
            o.across = std::stoi(value());
        } else if (a == "--down") {
            o.down = std::stoi(value());
        } else if (a == "--exclude") {
            o.exclude_files.push_back(value());
        } else if (a == "--pool") {
            o.pool_files.push_back(value());
            // A pinned pool already leaves out what other puzzles held when it was made.
            o.use_catalogue = false;
        } else if (a == "--write-pool") {
            o.write_pool_file = value();
        } else if (a == "--catalogue") {
            o.catalogue_dir = value();
        } else if (a == "--no-catalogue") {
            o.use_catalogue = false;
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (a == "--attempts") {
            o.attempts = std::stoi(value());
        } else if (a == "--polish") {
            o.polish = std::stoi(value());
        } else if (a == "--beam") {
            o.beam_width = std::stoi(value());
        } else if (a == "--out") {
            o.out_dir = value();
        } else if (a == "--stdout") {
            o.to_stdout = true;
        } else if (a == "--forms") {
            o.forms_file = value();
        } else {
            usage("unknown option " + a);
        }
    }
    if (o.number == 0) {
        usage("--number is required");
    }
    if (o.level.empty()) {
        o.level = level_of(o.number);
    }
    if (o.band.empty()) {
        o.band = tools::cefr_band(o.level);
    }
    if (o.word_files.empty()) {
        o.word_files.push_back(source + "/puzzles/words/" + o.level + ".tsv");
    }
    if (o.themes_file.empty()) {
        o.themes_file = source + "/puzzles/words/themes.tsv";
    }
    if (o.catalogue_dir.empty()) {
        o.catalogue_dir = source + "/puzzles";
    }
    if (o.out_dir.empty()) {
        o.out_dir = source + "/puzzles";
    }
    if (o.forms_file.empty()) {
        o.forms_file = source + "/puzzles/words/forms.tsv";
    }
    if (o.seed == 0) {
        o.seed = static_cast<std::uint32_t>(o.number);
    }
    return o;
}

// The answers of word files: each line's first column, # starting a comment.
void read_answers(const std::vector<std::string>& files, std::set<std::string>& out) {
    for (const std::string& file : files) {
        std::istringstream in(tools::read_text_file(file));
        std::string line;
        while (std::getline(in, line)) {
            std::string answer = line.substr(0, line.find('\t'));
            if (!answer.empty() && answer[0] != '#') {
                out.insert(answer);
            }
        }
    }
}

// Answers already used by other puzzles of the catalogue, or listed to avoid.
std::set<std::string> excluded_answers(const Options& o) {
    std::set<std::string> out;
    read_answers(o.exclude_files, out);
    if (o.use_catalogue) {
        game::Catalogue catalogue(tools::read_catalogue_files(o.catalogue_dir));
        for (int n : catalogue.puzzle_numbers()) {
            if (n == o.number) {
                continue;
            }
            auto d = catalogue.get_puzzle_definition(n);
            std::vector<tools::Issue> ignored;
            auto grid = d ? tools::grid_of(*d, ignored) : std::nullopt;
            if (!grid) {
                continue;
            }
            for (const auto* list : {&grid->across, &grid->down}) {
                for (const tools::GridWord& w : *list) {
                    out.insert(tools::encode_utf8(w.answer));
                }
            }
        }
    }
    return out;
}

// The letter cells (from 0) of the puzzle's layout as it is in the source
// tree, for --keep-shape; empty when it has none.
std::vector<std::pair<int, int>> shape_of(int number) {
    game::Catalogue catalogue(
        tools::read_catalogue_files(std::string(CROSSWORD_SOURCE_DIR) + "/puzzles"));
    auto d = catalogue.get_puzzle_definition(number);
    std::vector<tools::Issue> ignored;
    auto grid = d ? tools::grid_of(*d, ignored) : std::nullopt;
    std::set<std::pair<int, int>> cells;
    if (grid) {
        for (const auto* list : {&grid->across, &grid->down}) {
            for (const tools::GridWord& w : *list) {
                for (int k = 0; k < static_cast<int>(w.answer.size()); ++k) {
                    cells.insert(
                        {w.start.x - 1 + (w.across ? k : 0), w.start.y - 1 + (w.across ? 0 : k)});
                }
            }
        }
    }
    return {cells.begin(), cells.end()};
}

std::string normalised(const std::string& answer) {
    std::u32string letters = tools::decode_utf8(answer);
    for (char32_t& c : letters) {
        c = tools::fold_russian(c);
    }
    return tools::encode_utf8(letters);
}

bool all_keyboard_letters(const std::u32string& w) {
    for (char32_t c : w) {
        if (!tools::is_answer_letter(c)) {
            return false;
        }
    }
    return true;
}

int run(const Options& o) {
    auto row = tools::table_row(o.number);
    if (!row) {
        usage(std::to_string(o.number) + " is not a catalogue number");
    }
    std::string theme = o.theme;
    if (theme.empty()) {
        theme = tools::theme_of_puzzle(tools::read_text_file(o.themes_file), o.number);
        if (theme.empty()) {
            usage("no theme for " + std::to_string(o.number) + " in " + o.themes_file);
        }
    }
    std::set<std::string> excluded = excluded_answers(o);
    std::set<std::string> pinned;
    read_answers(o.pool_files, pinned);
    std::set<std::string> fill(o.fill_themes.begin(), o.fill_themes.end());

    int band = tools::cefr_rank(o.band);
    std::vector<compose::PoolWord> pool;
    std::vector<tools::WordEntry> entries;
    std::set<std::string> seen;
    for (const std::string& file : o.word_files) {
        for (tools::WordEntry& e : tools::read_word_list(file)) {
            e.answer = normalised(e.answer);
            bool preferred = e.theme == theme;
            if (!preferred && !o.fill_any && !fill.contains(e.theme)) {
                continue;
            }
            // A word without a level is taken as the hardest, so a band always holds.
            int rank = e.cefr.empty() ? 4 : tools::cefr_rank(e.cefr);
            if ((!e.level.empty() && e.level != o.level) || rank < 0 || rank > band ||
                excluded.contains(e.answer) ||
                (!o.pool_files.empty() && !pinned.contains(e.answer)) ||
                !seen.insert(e.answer).second) {
                continue;
            }
            std::u32string letters = tools::decode_utf8(e.answer);
            if (letters.size() < 2 || letters.size() > 12 || !all_keyboard_letters(letters)) {
                continue;
            }
            pool.push_back({letters, preferred, rank});
            entries.push_back(std::move(e));
        }
    }

    if (!o.write_pool_file.empty()) {
        // Pinning the pool makes a remake independent of what the rest of the
        // catalogue holds by then, and of the order puzzles are remade in.
        std::ofstream out(o.write_pool_file);
        out << "# The words " << o.number
            << " may use, as its pool was when it was made (tools/README.md).\n";
        for (const tools::WordEntry& e : entries) {
            out << e.answer << '\n';
        }
        if (!out.flush()) {
            std::cerr << "crossword_compose: cannot write " << o.write_pool_file << '\n';
            return 2;
        }
    }

    bool prebuilt = row->kind == tools::PuzzleKind::PrebuiltLayout;
    compose::ComposeRequest request;
    request.width = o.width;
    request.height = o.height;
    if (request.width == 0) {
        if (prebuilt) {
            // The largest grid that fits on screen from the band's position and zoom.
            const float pitch = game::theme::CELL * game::zoom_scale(row->zoom_steps);
            const auto fit = [&](float room) {
                return std::min(game::MAX_GRID_SIZE, static_cast<int>(room / pitch));
            };
            request.width = fit(game::theme::SCREEN_W - static_cast<float>(row->grid_position.x));
            request.height =
                fit(game::theme::BOARD_BOTTOM - static_cast<float>(row->grid_position.y));
        } else {
            request.width = request.height = row->size;
        }
    }
    auto [lo, hi] = default_counts(request.width);
    request.min_words = o.min_words > 0 ? o.min_words : lo;
    request.max_words = o.max_words > 0 ? o.max_words : hi;
    if (prebuilt) {
        request.across = o.across >= 0 ? o.across : row->across;
        request.down = o.down >= 0 ? o.down : row->down;
        request.min_words = request.max_words = request.across + request.down;
        request.fill_area = false;
    } else {
        request.min_letters = 21;
        request.max_letters = 120;
    }
    request.attempts = o.attempts;
    request.beam_width = o.beam_width;
    if (o.polish >= 0) {
        request.polish_steps = o.polish;
    }
    request.seed = o.seed;

    auto started = std::chrono::steady_clock::now();
    compose::Composition composition;
    if (row->kind == tools::PuzzleKind::ExplicitBlanks) {
        composition = compose::compose_lattice(pool, request.width, request.seed);
    } else if (prebuilt) {
        compose::LayoutRequest layout;
        layout.width = request.width;
        layout.height = request.height;
        layout.across = request.across;
        layout.down = request.down;
        layout.seed = request.seed;
        layout.attempts = o.attempts * 10;
        if (o.keep_shape) {
            layout.cells = shape_of(o.number);
            if (layout.cells.empty()) {
                usage("no layout of " + std::to_string(o.number) + " to keep the shape of");
            }
            int w = 0, h = 0;
            for (auto [x, y] : layout.cells) {
                w = std::max(w, x + 1);
                h = std::max(h, y + 1);
            }
            layout.width = w;
            layout.height = h;
        }
        composition = compose::compose_layout(pool, layout);
    } else {
        composition = compose::compose_grid(pool, request, tools::run_on_all_cores);
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    int preferred_count = 0;
    for (const auto& w : pool) {
        preferred_count += w.preferred ? 1 : 0;
    }
    std::cerr << o.number << ": pool " << pool.size() << " words (" << preferred_count << " on \""
              << theme << "\"), " << request.attempts << " attempts, " << ms << " ms\n";
    if (!composition.found) {
        std::cerr << o.number << ": no grid met the request (the fullest had "
                  << composition.most_words << " words); try another --seed, more --attempts,"
                  << " another --count or a wider pool (--fill-theme, --fill-any)\n";
        return 1;
    }

    game::PuzzleDefinition d =
        tools::words_definition(composition, entries, o.number, o.title.empty() ? theme : o.title);
    d.zoom_steps = row->zoom_steps;
    d.grid_position = row->grid_position;
    int fill_used = 0;
    for (const compose::PlacedPoolWord& p : composition.words) {
        fill_used += pool[static_cast<std::size_t>(p.word)].preferred ? 0 : 1;
    }
    std::string layout_file;
    if (prebuilt) {
        d.grid_layout = tools::layout_from_words(d, composition.width, composition.height);
        layout_file = std::to_string(o.number) + ".layout.json";
    } else if (row->kind == tools::PuzzleKind::ExplicitBlanks) {
        game::GridLayout layout =
            tools::layout_from_words(d, composition.width, composition.height);
        std::vector<game::GridPoint> blanks;
        for (const auto& b : layout.blank_positions) {
            blanks.push_back({*tools::cell_at(b.x), *tools::cell_at(b.y)});
        }
        d.blanks = blanks;
    } else {
        d.auto_fill_size = game::GridSize{composition.width, composition.height};
    }
    std::vector<tools::Issue> issues = tools::check_grid_rules(d);
    for (const tools::Issue& i : tools::check_table_rules(d)) {
        issues.push_back(i);
    }
    for (const tools::Issue& i : issues) {
        std::cerr << o.number << ": " << tools::fault_name(i.fault) << ": " << i.message << '\n';
    }
    if (!issues.empty()) {
        return 1;
    }
    std::map<std::string, int> levels;
    for (const compose::PlacedPoolWord& p : composition.words) {
        ++levels[entries[static_cast<std::size_t>(p.word)].cefr];
    }
    std::cerr << o.number << ": " << d.accross_words.size() << " across + " << d.down_words.size()
              << " down words in " << composition.width << " x " << composition.height
              << (fill_used > 0 ? ", " + std::to_string(fill_used) + " off-theme" : "")
              << "; levels";
    for (const auto& [level, n] : levels) {
        std::cerr << ' ' << (level.empty() ? "?" : level) << ' ' << n;
    }
    std::cerr << " (band up to " << o.band << ")\n";
    std::string definition = with_learner_fields(d, layout_file, o.forms_file);
    if (prebuilt) {
        d.accross_words.clear();
        d.down_words.clear();
    }
    if (o.to_stdout) {
        std::cout << definition;
        if (prebuilt) {
            std::cout << tools::layout_json(*d.grid_layout);
        }
        return 0;
    }
    std::filesystem::path dir = std::filesystem::path(o.out_dir) / o.level;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (std::to_string(o.number) + ".json")) << definition;
    if (prebuilt) {
        std::ofstream(dir / layout_file) << tools::layout_json(*d.grid_layout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "crossword_compose: " << e.what() << '\n';
        return 2;
    }
}
