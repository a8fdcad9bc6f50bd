#include "runtime/core/guard.h"

#include "runtime/core/unwind.h"

#include <cstdio>
#include <exception>

namespace korvel {
namespace {
int errors = 0;
}

void guarded(const char* where, const std::function<void()>& fn) {
    unwind::scope hold;
    try {
        fn();
    } catch (const std::exception& e) {
        ++errors;
        std::fprintf(stderr, "korvel: error in %s: %s\n", where, e.what());
    } catch (...) {
        ++errors;
        std::fprintf(stderr, "korvel: unknown error in %s\n", where);
    }
}

int caught_errors() { return errors; }
void reset_caught_errors() { errors = 0; }

}  // namespace korvel
