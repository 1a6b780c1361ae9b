// The composer alone as a WebAssembly module, for its figures in the
// browser and beside a peer (compose_bench.mjs). Built with the web build's
// own flags; not part of the game's page.
#include <emscripten/emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/practice_pools.h"
#include "compose/free_composer.h"
#include "compose/practice_composer.h"

namespace {

// What the last call returned; JavaScript reads it before the next call.
std::string g_reply;

std::vector<compose::PracticeWord> read_lines(const char* lines) {
    std::vector<compose::PracticeWord> pool;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        pool.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return pool;
}

const char* reply(int width, int height, bool met, int attempts,
                  const std::vector<compose::PracticePlacement>& words) {
    std::ostringstream out;
    out << "{\"width\":" << width << ",\"height\":" << height
        << ",\"met\":" << (met ? "true" : "false") << ",\"attempts\":" << attempts
        << ",\"words\":[";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& p = words[i];
        out << (i ? "," : "") << '[' << p.word << ',' << p.x << ',' << p.y << ','
            << (p.across ? 1 : 0) << ']';
    }
    out << "]}";
    g_reply = out.str();
    return g_reply.c_str();
}

}  // namespace

extern "C" {

// A pool of the benchmark's kind: "answer\tclue" lines.
EMSCRIPTEN_KEEPALIVE const char* bench_pool(int size, unsigned seed) {
    g_reply.clear();
    for (const auto& w : bench::practice_pool(static_cast<std::size_t>(size), seed)) {
        g_reply += w.answer + '\t' + w.clue + '\n';
    }
    return g_reply.c_str();
}

// Composes from "answer\tclue" lines. top_words < 0 and attempts <= 0 keep
// the game's own values. Replies {"width", "height", "met", "attempts",
// "words": [[pool index, x, y, across], ...]}.
EMSCRIPTEN_KEEPALIVE const char* compose_words(const char* lines, int min_words, int max_words,
                                               int min_size, int max_size, int top_words,
                                               unsigned seed, int budget_ms, int attempts) {
    compose::PracticeRequest r;
    r.min_words = min_words;
    r.max_words = max_words;
    r.min_size = min_size;
    r.max_size = max_size;
    if (top_words >= 0) {
        r.top_words = top_words;
    }
    if (attempts > 0) {
        r.attempts = attempts;
    }
    r.seed = seed;
    r.budget = std::chrono::milliseconds(budget_ms);
    const compose::PracticeGrid grid = compose::compose_practice(read_lines(lines), r);
    return reply(grid.size, grid.size, grid.meets_request, grid.attempts_run, grid.words);
}

// Every word of the lines on an open sheet, with the composer's own settings
// but for the seed and the budget.
EMSCRIPTEN_KEEPALIVE const char* compose_free_words(const char* lines, unsigned seed,
                                                    int budget_ms) {
    compose::FreeRequest r;
    r.seed = seed;
    r.budget = std::chrono::milliseconds(budget_ms);
    const compose::FreeGrid grid = compose::compose_free(read_lines(lines), r);
    return reply(grid.width, grid.height, !grid.words.empty(), grid.attempts_run, grid.words);
}
}
