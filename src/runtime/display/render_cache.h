#pragma once
// The cached image of one node's look, at device resolution. Kept while the
// node only moves, turns or fades; dropped when its content changes.

namespace korvel {

class render_cache {
public:
    virtual ~render_cache() = default;
};

}  // namespace korvel
