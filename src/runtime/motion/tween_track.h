#pragma once
// One thing a tween drives: a property of a node, a tint, a filter, one of the
// game's values, or a throw's path. Tracks are the seam where new kinds of
// motion plug in; the game itself uses tween_vars.

#include "runtime/motion/tween.h"

#include <QString>
#include <optional>

namespace korvel {

class tween_track {
public:
    tween_track(tween_property property, QString key = {}) : property_(property), key_(std::move(key)) {}
    virtual ~tween_track() = default;

    tween_property property() const { return property_; }
    const QString& key() const { return key_; }
    bool same_as(tween_property p, const QString& key) const { return p == property_ && key == key_; }

    // Called when the tween begins: reads the start. A track may return the
    // duration in seconds that the tween is to take from now on.
    virtual std::optional<double> begin() = 0;
    // Writes the value at `eased` (the ease applied to the time's share);
    // `at_end` asks for the exact final value.
    virtual void apply(double eased, bool at_end) = 0;
    // Called once when the tween completes (true) or is killed while it drove
    // this track (false).
    virtual void finish(bool completed) { (void)completed; }

private:
    tween_property property_;
    QString key_;
};

}  // namespace korvel
