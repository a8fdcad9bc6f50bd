#include "runtime/core/unwind.h"

#include "runtime/core/object.h"

#include <vector>

namespace korvel::unwind {
namespace {
int depth = 0;
std::vector<object*>& graveyard() {
    static std::vector<object*> g;
    return g;
}
void flush() {
    // Freeing one object may release more; keep going until none is left.
    while (!graveyard().empty()) {
        auto batch = std::move(graveyard());
        graveyard().clear();
        ++depth;
        for (object* o : batch) delete o;
        --depth;
    }
}
}  // namespace

scope::scope() { ++depth; }

scope::~scope() {
    if (--depth == 0) flush();
}

void release(object* o) {
    if (depth > 0)
        graveyard().push_back(o);
    else
        delete o;
}

int pending() { return int(graveyard().size()); }

}  // namespace korvel::unwind
