#pragma once
// Tweens move a property of a node (or any value of the game's own) from where
// it is to a target over some seconds, on the frames of the game's clock.
//
//     tween::to(star, 0.4, {.x = 140, .y = 160, .scale = 1.2, .motion_blur = true, .ease = ease::circ_out});
//     tween::to(panel, 0.6, {.alpha = 1, .ease = ease::bounce_out, .on_complete = [p = handle(panel)] { ... }});
//
// Rules that the game relies on:
// - Durations and delays are in seconds.
// - A tween begins on a later frame than the one it was made in, once its delay
//   has passed; it reads its start values then, not when it was made.
// - It lands exactly on its target values.
// - When it begins it takes its properties over from every earlier tween of
//   the same target that is running: those stop driving them, and one left
//   with nothing to drive ends without completing.
// - A tween is a link kept by its target and, if given, by another owner: it
//   ends when either is destroyed, without completing.
// - Callbacks run inside the frame; they may destroy anything, the tween's
//   own target included.

#include "runtime/core/object.h"
#include "runtime/display/filters.h"
#include "runtime/display/geometry.h"
#include "runtime/motion/ease.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class node;
class tween_track;

// What a tween drives, for taking over and for killing by property. `value`
// stands for the game's own values, told apart by their key.
enum class tween_property {
    x,
    y,
    scale_x,
    scale_y,
    rotation,
    alpha,
    width,
    height,
    tint,
    glow,
    blur,
    motion_blur,
    value
};

// A flat tint towards a colour; amount 0 takes the tint off. Alpha is kept.
struct tint_to {
    rgb color = 0xFFFFFF;
    double amount = 1;
};

// A glow filter tweened from the node's present glow (or an invisible one of
// the same colour) to this one.
struct glow_to {
    glow_filter glow{};
    // Take the filter off once the tween completes.
    bool remove = false;
};

// A blur filter tweened from the node's present blur (or none) to this one.
struct blur_to {
    double blur_x = 0, blur_y = 0;
    bool remove = false;
};

// One of the game's own numbers, read and written through its accessors.
struct tweened_value {
    // Names the value for takeover and kill_of(); tweens of one target and key
    // drive the same value.
    QString key{};
    std::function<double()> get{};
    std::function<void(double)> set{};
    double to = 0;
};

// Everything a tween can be told, laid over these defaults. Node properties
// are ignored on a target that is not a node.
struct tween_vars {
    std::optional<double> x{}, y{};
    std::optional<double> scale_x{}, scale_y{};
    // Both scales at once.
    std::optional<double> scale{};
    // Degrees, clockwise.
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    // The live bounds' size; sets the scale.
    std::optional<double> width{}, height{};
    std::optional<tint_to> tint{};
    std::optional<glow_to> glow{};
    std::optional<blur_to> blur{};
    std::vector<tweened_value> values{};
    // Smears the node along its motion while it moves, sharp again at rest.
    bool motion_blur = false;

    double delay = 0;
    easing ease = default_ease;
    // Extra runs after the first; -1 repeats without end.
    int repeat = 0;
    // Every other run goes backwards.
    bool yoyo = false;
    double repeat_delay = 0;

    // A second owner: the tween also ends when it is destroyed.
    object* owner = nullptr;
    std::function<void()> on_start{};
    std::function<void()> on_update{};
    std::function<void()> on_repeat{};
    std::function<void()> on_complete{};
};

class tween : public link {
public:
    // Tweens the target from its values when the tween begins to those of `vars`.
    static std::shared_ptr<tween> to(object* target, double seconds, tween_vars vars);
    // Puts the target at once at the values of `vars` and tweens it back to
    // the values it has now.
    static std::shared_ptr<tween> from(object* target, double seconds, tween_vars vars);
    // Puts the target at once at `start` and tweens it to `end`; callbacks,
    // ease and timing come from `end`.
    static std::shared_ptr<tween> from_to(object* target, double seconds, const tween_vars& start, tween_vars end);

    // Ends every tween of the target, begun or waiting, without completing.
    static void kill_of(object* target);
    // Stops the target's tweens driving these properties; a tween left with
    // nothing to drive ends.
    static void kill_of(object* target, std::initializer_list<tween_property> properties);
    // The same for the game's own values of these keys.
    static void kill_values_of(object* target, std::initializer_list<QString> keys);
    // Whether any tween of the target is running or waiting.
    static bool is_tweening(const object* target);
    // Tweens alive in this application, begun or waiting (for leak checks).
    static int live_count();
    // Calls fn once after `seconds` (0: on the next frame); ends with owner.
    static std::shared_ptr<link> delayed_call(object* owner, double seconds, std::function<void()> fn);

    ~tween() override;

    // The object it drives.
    object* target() const { return target_.get(); }
    // Whether it has begun (its delay is over and it read its start values).
    bool started() const { return started_; }
    // Seconds of one run.
    double duration() const { return duration_ms_ / 1000; }
    // Whether it still drives this property.
    bool drives(tween_property p, const QString& key = {}) const;

    // A tween that drives one custom track (see tween_track.h) with the timing,
    // ease and callbacks of `vars`; throws are made this way.
    static std::shared_ptr<tween> along(object* target, double seconds, std::shared_ptr<tween_track> track,
                                        tween_vars vars);

private:
    friend class tween_engine;
    friend class timeline;

    tween() = default;
    static std::shared_ptr<tween> make(object* target, double seconds, tween_vars vars, const tween_vars* start,
                                       bool from_now);
    // Places it on the engine; its delay counts from `start_at` (ms of game time).
    static void launch(const std::shared_ptr<tween>& t, double start_at);
    void on_cancel() override;
    // Advances to the game time `now`; false once it is finished.
    void tick(double now, std::int64_t frame);
    void begin();
    void render(double eased, bool at_end);
    void finish_tracks(bool completed);
    void drop_properties(const tween& newer);
    void drop_properties(std::initializer_list<tween_property> properties, std::initializer_list<QString> keys);

    handle<object> target_;
    tween_vars vars_;
    std::vector<std::shared_ptr<tween_track>> tracks_;
    double duration_ms_ = 0;
    double start_at_ = 0;
    std::int64_t made_frame_ = 0;
    int cycle_ = 0;
    bool started_ = false;
    bool had_tracks_ = false;
    point last_position_;
};

}  // namespace korvel
