// Composes one catalogue puzzle from the vocabulary lists; see tools/README.md.
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <tuple>

#include "compose/grid_composer.h"
#include "compose/lattice_search.h"
#include "compose/layout_composer.h"
#include "game/board/board_geometry.h"
#include "tools/check/catalogue_check.h"
#include "tools/check/catalogue_table.h"
#include "tools/check/grid_rules.h"
#include "tools/check/puzzle_grid.h"
#include "tools/common/text_file.h"
#include "tools/compose/compose_options.h"
#include "tools/compose/definition_writer.h"
#include "tools/compose/parallel_for.h"
#include "tools/compose/puzzle_file.h"
#include "tools/compose/vocabulary_pool.h"
#include "tools/compose/word_list.h"

namespace {

using tools::ComposeOptions;
using tools::UsageError;

const std::string kSourceDir = CROSSWORD_SOURCE_DIR;

// Usual word counts for a square of that side.
std::pair<int, int> default_counts(int size) {
    // The pair is the least and the most. Sides not listed, 6 and 8 among them, take the default.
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

// An unknown number ends the program through UsageError, so the rest of the code can rely on
// having a row.
tools::TableRow catalogue_row(int number) {
    auto row = tools::table_row(number);
    if (!row) {
        throw UsageError(std::to_string(number) + " is not a catalogue number");
    }
    return *row;
}

// A theme given in the options wins, and the themes file is then not even read.
std::string puzzle_theme(const ComposeOptions& o) {
    if (!o.theme.empty()) {
        return o.theme;
    }
    std::string theme = tools::theme_of_puzzle(tools::read_text_file(o.themes_file), o.number);
    if (theme.empty()) {
        throw UsageError("no theme for " + std::to_string(o.number) + " in " + o.themes_file);
    }
    return theme;
}

bool prebuilt(const tools::TableRow& row) {
    return row.kind == tools::PuzzleKind::PrebuiltLayout;
}

// The area: as asked, else the table's square, or for a prebuilt layout the
// largest grid that fits on screen from the band's position and zoom.
std::pair<int, int> area(const ComposeOptions& o, const tools::TableRow& row) {
    // An asked width brings the asked height with it; the two are not defaulted separately.
    if (o.width != 0) {
        return {o.width, o.height};
    }
    if (!prebuilt(row)) {
        return {row.size, row.size};
    }
    // The on-screen side of one cell at the row's zoom. The room left beyond the grid's position
    // is divided by it and cut to whole cells: 390 of room at a pitch of 40 gives 9.75, so 9, and
    // never more than MAX_GRID_SIZE.
    const float pitch = game::theme::CELL * game::zoom_scale(row.zoom_steps);
    const auto fit = [&](float room) {
        return std::min(game::MAX_GRID_SIZE, static_cast<int>(room / pitch));
    };
    return {fit(game::theme::SCREEN_W - static_cast<float>(row.grid_position.x)),
            fit(game::theme::BOARD_BOTTOM - static_cast<float>(row.grid_position.y))};
}

compose::ComposeRequest grid_request(const ComposeOptions& o, const tools::TableRow& row) {
    compose::ComposeRequest request;
    std::tie(request.width, request.height) = area(o, row);
    // Looked up by width alone, and only a fallback: counts above 0 in the options replace them,
    // and a prebuilt layout overrides both below.
    auto [lo, hi] = default_counts(request.width);
    request.min_words = o.min_words > 0 ? o.min_words : lo;
    request.max_words = o.max_words > 0 ? o.max_words : hi;
    if (prebuilt(row)) {
        // Here 0 is a real request and a negative value means not asked, unlike the word counts
        // above.
        request.across = o.across >= 0 ? o.across : row.across;
        request.down = o.down >= 0 ? o.down : row.down;
        // The total follows from the two directions, so 9 across and 8 down ask for exactly 17
        // words, whatever minimum and maximum were set before.
        request.min_words = request.max_words = request.across + request.down;
        request.fill_area = false;
    } else {
        request.min_letters = 21;
        request.max_letters = 120;
    }
    request.attempts = o.attempts;
    request.beam_width = o.beam_width;
    // A negative value leaves the default of ComposeRequest, while 0 is passed on and means no
    // polishing steps.
    if (o.polish >= 0) {
        request.polish_steps = o.polish;
    }
    request.seed = o.seed;
    return request;
}

// Carries the size, counts and seed of the grid request over to the layout search, so options are
// interpreted in grid_request alone.
compose::LayoutRequest layout_request(const ComposeOptions& o,
                                      const compose::ComposeRequest& request) {
    compose::LayoutRequest layout;
    layout.width = request.width;
    layout.height = request.height;
    layout.across = request.across;
    layout.down = request.down;
    layout.seed = request.seed;
    // Ten tries for each one asked, so 12 become 120.
    layout.attempts = o.attempts * 10;
    if (o.keep_shape) {
        // The shape as shipped, whatever catalogue the answers are avoided from.
        layout.cells = tools::layout_cells(kSourceDir + "/puzzles", o.number);
        if (layout.cells.empty()) {
            throw UsageError("no layout of " + std::to_string(o.number) + " to keep the shape of");
        }
        // The box is measured again from the kept cells, which count from 0: a furthest column of
        // 7 and a furthest row of 5 give 8 x 6. With cells given, compose_layout no longer looks
        // at the across and down counts.
        layout.width = layout.height = 0;
        for (auto [x, y] : layout.cells) {
            layout.width = std::max(layout.width, x + 1);
            layout.height = std::max(layout.height, y + 1);
        }
    }
    return layout;
}

// Each kind of puzzle by its own search: the lattice, the prebuilt layouts
// shape first, the rest word by word.
compose::Composition compose_puzzle(const ComposeOptions& o, const tools::TableRow& row,
                                    const compose::ComposeRequest& request,
                                    const std::vector<compose::PoolWord>& pool) {
    // The lattice takes a single side, so the width stands for both, and the word counts of the
    // request play no part.
    if (row.kind == tools::PuzzleKind::ExplicitBlanks) {
        return compose::compose_lattice(pool, request.width, request.seed);
    }
    if (prebuilt(row)) {
        return compose::compose_layout(pool, layout_request(o, request));
    }
    return compose::compose_grid(pool, request, tools::run_on_all_cores);
}

// The definition of the composed grid in the form its kind is shipped in.
game::PuzzleDefinition puzzle_definition(const ComposeOptions& o, const tools::TableRow& row,
                                         const std::string& theme,
                                         const compose::Composition& composition,
                                         const std::vector<tools::WordEntry>& entries) {
    // The theme doubles as the title unless one is given.
    game::PuzzleDefinition d =
        tools::words_definition(composition, entries, o.number, o.title.empty() ? theme : o.title);
    d.zoom_steps = row.zoom_steps;
    d.grid_position = row.grid_position;
    if (prebuilt(row)) {
        d.grid_layout = tools::layout_from_words(d, composition.width, composition.height);
    } else if (row.kind == tools::PuzzleKind::ExplicitBlanks) {
        // This layout is built only to learn which cells stay empty; the definition keeps them as
        // a list of blanks and gets no grid_layout.
        game::GridLayout layout =
            tools::layout_from_words(d, composition.width, composition.height);
        std::vector<game::GridPoint> blanks;
        for (const auto& b : layout.blank_positions) {
            blanks.push_back({*tools::cell_at(b.x), *tools::cell_at(b.y)});
        }
        d.blanks = blanks;
    } else {
        // Only the size is stored for this kind, not the cells.
        d.auto_fill_size = game::GridSize{composition.width, composition.height};
    }
    return d;
}

// The grid and table rules, each fault on its own line; true when none.
bool passes_rules(const game::PuzzleDefinition& d) {
    // Both sets of rules are checked before anything is printed, so one run shows all the faults
    // rather than the first.
    std::vector<tools::Issue> issues = tools::check_grid_rules(d);
    for (const tools::Issue& i : tools::check_table_rules(d)) {
        issues.push_back(i);
    }
    for (const tools::Issue& i : issues) {
        std::cerr << d.puzzle_number << ": " << tools::fault_name(i.fault) << ": " << i.message
                  << '\n';
    }
    return issues.empty();
}

// Goes to stderr like the other reports, and is called before the result is examined, so a failed
// search is timed and described too.
void report_search(const ComposeOptions& o, const std::string& theme,
                   const tools::VocabularyPool& words, int attempts, double ms) {
    int preferred = 0;
    for (const auto& w : words.pool) {
        preferred += w.preferred ? 1 : 0;
    }
    std::cerr << o.number << ": pool " << words.pool.size() << " words (" << preferred << " on \""
              << theme << "\"), " << attempts << " attempts, " << ms << " ms\n";
}

void report_grid(const ComposeOptions& o, const game::PuzzleDefinition& d,
                 const compose::Composition& composition, const tools::VocabularyPool& words) {
    int fill_used = 0;
    std::map<std::string, int> levels;
    for (const compose::PlacedPoolWord& p : composition.words) {
        // p.word indexes pool and entries alike: the two must stay parallel, or the levels below
        // would be counted for other words.
        fill_used += words.pool[static_cast<std::size_t>(p.word)].preferred ? 0 : 1;
        ++levels[words.entries[static_cast<std::size_t>(p.word)].cefr];
    }
    std::cerr << o.number << ": " << d.accross_words.size() << " across + " << d.down_words.size()
              << " down words in " << composition.width << " x " << composition.height
              << (fill_used > 0 ? ", " + std::to_string(fill_used) + " off-theme" : "")
              << "; levels";
    // The map orders the levels by their text, so A1 comes before B1, and words without a level
    // come first, shown as a question mark.
    for (const auto& [level, n] : levels) {
        std::cerr << ' ' << (level.empty() ? "?" : level) << ' ' << n;
    }
    std::cerr << " (band up to " << o.band << ")\n";
}

// Returns the exit status: 0 when the puzzle is written, 1 when no grid was found or it breaks a
// rule, 2 when a file cannot be written.
int run(const ComposeOptions& o) {
    const tools::TableRow row = catalogue_row(o.number);
    const std::string theme = puzzle_theme(o);
    const tools::VocabularyPool words = tools::vocabulary_pool(o, theme);
    // Done before the search, so the pool can be inspected even when no grid comes out of it.
    if (!o.write_pool_file.empty() &&
        !tools::write_pool_file(o.write_pool_file, o.number, words.entries)) {
        std::cerr << "crossword_compose: cannot write " << o.write_pool_file << '\n';
        return 2;
    }
    const compose::ComposeRequest request = grid_request(o, row);

    // The steady clock is not moved by changes to the system time; the span covers the search
    // alone, not the reading of the word lists.
    const auto started = std::chrono::steady_clock::now();
    const compose::Composition composition = compose_puzzle(o, row, request, words.pool);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - started;
    report_search(o, theme, words, request.attempts, spent.count());
    if (!composition.found) {
        std::cerr << o.number << ": no grid met the request (the fullest had "
                  << composition.most_words << " words); try another --seed, more --attempts,"
                  << " another --count or a wider pool (--fill-theme, --fill-any)\n";
        return 1;
    }

    const game::PuzzleDefinition d = puzzle_definition(o, row, theme, composition, words.entries);
    // Stands between the search and write_puzzle, so a grid that breaks a rule never reaches the
    // output.
    if (!passes_rules(d)) {
        return 1;
    }
    report_grid(o, d, composition, words);
    return tools::write_puzzle(o, d) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Option parsing sits inside the try as well, so a bad argument and a failure deep in the run
    // both end as a message and status 2. Handlers are tried in order, which is why UsageError,
    // the one that adds the usage lines, comes before the general case.
    try {
        return run(tools::parse_compose_options(argc, argv, kSourceDir));
    } catch (const UsageError& e) {
        std::cerr << "crossword_compose: " << e.what() << "\n"
                  << "usage: crossword_compose --number N [options]; see --help and "
                     "tools/README.md\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "crossword_compose: " << e.what() << '\n';
        return 2;
    }
}
