#pragma once
// Where the runtime calls into game code (a timer, a frame, an input event), an
// error thrown by that code is caught, printed without bound values, and
// counted; the game goes on.

#include <functional>

namespace korvel {

// Runs fn; a thrown error is printed with `where` and counted.
void guarded(const char* where, const std::function<void()>& fn);
// Errors caught so far in this process.
int caught_errors();
// Forgets the count (for tests that expect errors).
void reset_caught_errors();

}  // namespace korvel
