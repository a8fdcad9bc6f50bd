#pragma once
// The finger-stroke detector lets the player stir, muddle and shake by
// drawing on the screen. It follows each stroke from press to release,
// sorts every movement of more than about two pixels into one of eight
// directions, and recognises one shape per stroke: a circle (all eight
// directions) stirs with the bar spoon; an up-and-down stroke (up and down,
// never left or right) muddles with the muddler or shakes a glass or the
// mixing glass. The motion lasts from the shape to the release.

#include "runtime/core/object.h"
#include "runtime/display/geometry.h"

#include <QString>
#include <QStringList>

namespace korvel {

class _cronometer;
class stage;
class pointer_event;

class _action_finger : public object {
public:
    // Movements of a squared length up to this add up over frames.
    static constexpr double min_step_squared = 5;

    // The direction name of a movement at angle `degrees` (atan2 of previous
    // minus current, y growing downwards).
    static QString direction_of(double degrees);

    // With no stage it follows nothing and never reports.
    _action_finger(QString owner_tool, stage* on_stage);

    void _enabled(bool on) { enabled_ = on; }
    bool _enabled() const { return enabled_; }
    double _action_time() const;
    const QString& _actual_action() const { return state_; }

protected:
    void on_destroy() override;

private:
    void on_down(pointer_event& e);
    void on_up();
    void on_frame();
    void look_for_shape();
    void start_motion(const QString& state, const QString& shape);
    bool starts_on_accessory(const pointer_event& e) const;

    QString owner_tool_;
    stage* stage_ = nullptr;
    bool stroke_ = false;
    point previous_;
    QStringList log_;
    QString shape_;
    QString state_;
    bool enabled_ = true;
    own<_cronometer> crono_;
};

}  // namespace korvel
