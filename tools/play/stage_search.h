#pragma once
// Finding things on the stage as a finger would aim at them: the first node of
// a class under a root, and the middle of a node in stage pixels.

#include "runtime/display/node.h"

namespace korvel::play {

inline point centre(const node& n) {
    const rect r = n.bounds_in(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The first node of class T at or under `root`, depth first; null for none.
template <class T>
T* find_in(node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (int i = 0; i < root->child_count(); ++i)
        if (T* found = find_in<T>(root->child_at(i))) return found;
    return nullptr;
}

}  // namespace korvel::play
