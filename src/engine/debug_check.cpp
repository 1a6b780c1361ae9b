/*
 * Reports a misuse on stderr and aborts, so misuse() never returns.
 */
#include "engine/debug_check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void misuse(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine misuse: %s\n", file, line, what);
    // abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
