#pragma once
// The desktop window: it shows the stage, a fixed portrait canvas, scaled to
// fit the window and sharp at the screen's pixel ratio; it turns real clicks,
// keys, the wheel and input-method text into stage input; and it drives the
// game clock with the real time, painting only frames in which something
// changed. Escape is the back key; the wheel reaches the stage (the device's
// gestures make it the zoom). The window's focus is the application's life
// cycle: gaining it activates, losing it deactivates.

#include <QString>
#include <functional>
#include <memory>

namespace korvel {

class application;

// What one tick of the window's clock spent its real time on, in ms, for a
// tool that times frames. A frame that is shown also carries the window's
// laying of it on the screen, which follows the tick that painted it.
struct tick_report {
    bool shown = false;     // a new frame reached the screen
    double late_ms = 0;     // the tick ran after the time it aimed at
    double update_ms = 0;   // the game's clock advanced
    double paint_ms = 0;    // the view painted what changed
    double waited_ms = 0;   // from the paint until the window asked for it
    double begin_ms = 0;    // the backing store readied, waiting for the X server
    double present_ms = 0;  // the frame copied onto the backing store
    double flush_ms = 0;    // the backing store handed to the X server
};

struct window_options {
    QString title = QStringLiteral("Korvel");
    // Initial size in screen points; by default the stage's own size.
    int width = 0;
    int height = 0;
};

class window {
public:
    explicit window(application& app, window_options options = {});
    ~window();
    window(const window&) = delete;
    window& operator=(const window&) = delete;

    void show();
    void close();
    // Shows the window and runs until it closes; returns the exit code.
    int run();
    // Frames painted to the screen so far.
    int frames_painted() const;
    // Hears each tick of the clock that painted nothing, and each frame once
    // the window has laid it on the screen.
    void observe_ticks(std::function<void(const tick_report&)> observer);

    struct impl;

private:
    std::unique_ptr<impl> impl_;
};

}  // namespace korvel
