#pragma once
// A timeline places tweens and calls on one time axis, in seconds from the
// moment it was made: steps follow one another, or sit at a given time or at
// a label. Each tween step still reads its start values when it begins, so a
// later step on the same property carries on from where the earlier one ended.
//
//     auto line = timeline::make(this);
//     line->to(panel, 0.6, {.scale = 1, .alpha = 1, .ease = ease::bounce_out}, 0.2)
//         .label("flight")
//         .to(star, 0.4, {.scale = 1.2, .ease = ease::circ_out})
//         .call([this] { raise_perfect(); }, line->at("flight", 0.5));
//
// The timeline is a link kept by its owner: destroying the owner, or
// cancelling the timeline, ends every step that has not finished.

#include "runtime/core/object.h"
#include "runtime/motion/tween.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class timeline : public link {
public:
    // Starts a timeline now; it ends with `owner` (if any).
    static std::shared_ptr<timeline> make(object* owner = nullptr);

    // Adds a tween of `target` at time `at` (default: where the timeline ends so far).
    timeline& to(object* target, double seconds, tween_vars vars, std::optional<double> at = {});
    // Adds a from-tween; like tween::from, it puts the target at the given values at once.
    timeline& from(object* target, double seconds, tween_vars vars, std::optional<double> at = {});
    timeline& from_to(object* target, double seconds, const tween_vars& start, tween_vars end,
                      std::optional<double> at = {});
    // Adds a call at time `at` (default: the end so far).
    timeline& call(std::function<void()> fn, std::optional<double> at = {});
    // Moves the end on by `seconds`, so that the next appended step waits.
    timeline& wait(double seconds);
    // Names time `at` (default: the end so far).
    timeline& label(const QString& name, std::optional<double> at = {});
    // The time of a label plus an offset; an unknown label reads as the end.
    double at(const QString& label, double offset = 0) const;
    // Runs fn once every step has finished.
    timeline& on_complete(std::function<void()> fn);

    // Seconds from the start to the end of the last step.
    double duration() const { return end_; }
    // Seconds of game time since the timeline was made.
    double elapsed() const;

private:
    friend class tween_engine;
    timeline() = default;
    timeline& place(const std::shared_ptr<tween>& t, double seconds, double at);
    void tick(double now);
    void on_cancel() override;

    handle<object> owner_;
    double start_ms_ = 0;
    std::int64_t made_frame_ = 0;
    double end_ = 0;
    std::map<QString, double> labels_;
    std::vector<std::shared_ptr<tween>> steps_;
    std::function<void()> on_complete_;
};

}  // namespace korvel
