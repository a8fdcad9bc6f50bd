#pragma once
// The small time display of the game screen: minutes and seconds, two digits
// each, counting up from zero or down from a maximum, refreshed every 100 ms
// from a stopwatch. A countdown raises ON_TIME_OUT once per start, at the first
// refresh that finds 200 ms or less left. With alert colours the text turns
// from green to yellow at 30 s and to red at 60 s of elapsed time.
//
// The glass slots' recipe clocks, the head-to-head countdown and the bonus
// round's clock are all this widget; it knows nothing of orders or matches.
// While the game-wide pause flag is set, the refresh changes nothing.

#include "studio/_graphics.h"

#include <memory>

namespace korvel {

class _cronometer;
class _textfield;

struct _clock_specs {
    // hud::center: the text is centred on the origin; anything else puts its top-left corner there.
    QString _align = QStringLiteral("#_center");
    // hud::REGULAR counts up; hud::REVERSE counts down from `_max_time` and times out.
    QString _template = QStringLiteral("#_REGULAR");
    double _max_time = 0;
    double _font_size = 14;
    bool _alert_colors = false;
};

class _clock_ui : public _graphics {
public:
    explicit _clock_ui(_clock_specs specs = {});

    static constexpr double REFRESH_MS = 100;
    static constexpr double TIME_OUT_MARGIN_MS = 200;
    static constexpr rgb GREEN = 0x9DFFBD, YELLOW = 0xFFF000, RED = 0xF00000;

    // Counts afresh from zero; on a running clock it restarts with one refresh.
    // The clock must be on the display.
    void _start();
    // Ends the refresh and pauses the stopwatch; the text keeps its last value.
    void _stop();
    // Pauses the stopwatch only: the refresh goes on showing the frozen value.
    void _pause();
    // Resumes the paused stopwatch, leaving out the time it stood still.
    void _restart();

    const _clock_specs& specs() const { return specs_; }
    QString text() const;
    rgb text_color() const { return color_; }
    bool refreshing() const { return refresh_ != nullptr; }
    // The colour for an elapsed time.
    static rgb alert_color(double elapsed_ms);

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void refresh();
    void show(const QString& text);
    void paint(rgb color);

    _clock_specs specs_;
    own<_cronometer> watch_;
    handle<_textfield> text_;
    std::shared_ptr<link> refresh_;
    rgb color_ = 0xFFFFFF;
    // Counts the starts, so that a run ended from inside its own time-out
    // leaves the next run alone.
    int run_ = 0;
    bool built_ = false;
};

}  // namespace korvel
