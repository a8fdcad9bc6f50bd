#pragma once
// Deferred freeing. While any scope is open (a dispatch, a timer call, a
// platform call into the runtime), released objects wait in a graveyard; the
// outermost scope frees them when it closes.

namespace korvel {

class object;

namespace unwind {

// Opens a scope for its lifetime.
class scope {
public:
    scope();
    ~scope();
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;
};

// Frees the object now when no scope is open, else when the outermost one closes.
void release(object* o);
// Number of objects waiting to be freed.
int pending();

}  // namespace unwind
}  // namespace korvel
