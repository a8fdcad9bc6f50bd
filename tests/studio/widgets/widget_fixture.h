#pragma once
// A game on the virtual clock with a screen of a chosen size, on which
// widgets are put and pressed as a finger would.

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_graphics.h"

#include <gtest/gtest.h>

namespace korvel {

struct widget_fixture : ::testing::Test {
    application app;

    void screen(int w, int h) {
        app.stage().resize(w, h);
        _screen_size::current() = {w, h};
    }
    template <class T, class... Args>
    T* put(Args&&... args) {
        return app.stage().add<T>(std::forward<Args>(args)...);
    }
    // One frame of 1/60 s.
    void frame() { app.time().advance(1000.0 / 60); }
    void wait(double ms) { app.time().advance(ms); }
    point centre_of(const node& n) {
        const rect b = n.bounds_in(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

}  // namespace korvel
