#pragma once
// The application's one driver of tweens and timelines: on every frame it
// advances them in the order they were made. Game code never sees it; it uses
// tween and timeline.

#include "runtime/core/object.h"

#include <memory>
#include <vector>

namespace korvel {

class tween;
class timeline;

class tween_engine : public object {
public:
    tween_engine();
    // The engine of the current application, made on first use.
    static tween_engine& get();

    void add(std::shared_ptr<tween> t);
    void add(std::shared_ptr<timeline> t);
    // Live tweens in the order they were made.
    const std::vector<std::shared_ptr<tween>>& tweens() const { return tweens_; }
    int live_count() const;

private:
    void frame();

    std::vector<std::shared_ptr<tween>> tweens_;
    std::vector<std::shared_ptr<timeline>> timelines_;
};

}  // namespace korvel
