#pragma once
// A finger on the stage for the list tests: presses, drags in steps of game
// time and lets go, through the stage's own pointer input.

#include "runtime/core/application.h"
#include "runtime/display/stage.h"

namespace korvel::testing {

struct finger {
    application& app;
    point at{};

    void down(point p) {
        at = p;
        app.stage().pointer_down(p);
    }
    // Moves by (dx, dy) in `steps` equal moves, `ms` of game time apart.
    void drag(double dx, double dy, int steps = 10, double ms = 16) {
        for (int i = 0; i < steps; ++i) {
            app.time().advance(ms);
            at = {at.x + dx / steps, at.y + dy / steps};
            app.stage().pointer_move(at);
        }
    }
    void up() { app.stage().pointer_up(at); }
    void wait(double ms) { app.time().advance(ms); }
};

}  // namespace korvel::testing
