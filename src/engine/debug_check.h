#pragma once
// Checks for misuse of the engine by its caller, active in debug builds only:
// a failed check names the misuse and stops the program at once, where a
// release build would go on into undefined behaviour or a silent no-op.

namespace engine {
[[noreturn]] void misuse(const char* what, const char* file, int line);
}  // namespace engine

#ifdef NDEBUG
#define ENGINE_CHECK(cond, what) ((void)0)
#else
#define ENGINE_CHECK(cond, what) ((cond) ? (void)0 : ::engine::misuse(what, __FILE__, __LINE__))
#endif
