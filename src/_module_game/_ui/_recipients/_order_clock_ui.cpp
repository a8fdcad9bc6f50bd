#include "_module_game/_ui/_recipients/_order_clock_ui.h"

#include "runtime/core/application.h"
#include "studio/_components/_textfield.h"
#include "studio/_cronometer.h"
#include "studio/_util_functions.h"

namespace korvel {

namespace {

struct alert_colour {
    double from_ms;
    rgb colour;
};
// By waiting time: the order turns urgent.
constexpr alert_colour alert_colours[] = {{60000, 0xFF3B30}, {30000, 0xFFD60A}, {0, 0x9CFF9C}};
constexpr double refresh_ms = 100;

rgb colour_after(double ms) {
    for (const auto& a : alert_colours)
        if (ms >= a.from_ms) return a.colour;
    return alert_colours[std::size(alert_colours) - 1].colour;
}

}  // namespace

_order_clock_ui::_order_clock_ui() {}

void _order_clock_ui::on_added_to_stage() {
    if (label_) return;
    label_ = add<_textfield>(textfield_patch{._font_size = 16,
                                             ._color = colour_after(0),
                                             ._align = text_align::center,
                                             ._label = QStringLiteral("00:00"),
                                             ._width = 60,
                                             ._height = 20});
    // The time reads above the order name, which starts just below the clock.
    label_->move_to(-label_->width() / 2, -label_->height());
}

void _order_clock_ui::_start() {
    if (crono_) crono_->destroy();
    crono_ = make<_cronometer>();
    running_ = true;
    paused_ = false;
    if (ticker_) ticker_->cancel();
    ticker_ = application::current().time().every(this, refresh_ms, [this](int) { refresh(); });
    refresh();
}

void _order_clock_ui::_stop() {
    running_ = false;
    if (ticker_) ticker_->cancel();
    if (crono_) crono_->pause_timer();
}

void _order_clock_ui::_pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    crono_->pause_timer();
}

void _order_clock_ui::_restart() {
    if (!running_ || !paused_) return;
    paused_ = false;
    crono_->restart_timer();
}

QString _order_clock_ui::_text() const { return label_ ? label_->_text() : QString(); }

void _order_clock_ui::refresh() {
    if (!label_ || !crono_) return;
    const double ms = crono_->get_timer();
    label_->_text(_util_functions::_format_timer(ms));
    label_->_color(colour_after(ms));
}

void _order_clock_ui::on_destroy() {
    if (ticker_) ticker_->cancel();
    if (crono_) crono_->destroy();
    _graphics::on_destroy();
}

}  // namespace korvel
