#include "_module_game/_ui/_interfaz/_clock_ui.h"

#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"
#include "studio/_cronometer.h"
#include "studio/_util_functions.h"

namespace korvel {

_clock_ui::_clock_ui(_clock_specs specs) : specs_(std::move(specs)) {}

rgb _clock_ui::alert_color(double elapsed_ms) {
    if (elapsed_ms < 30000) return GREEN;
    if (elapsed_ms < 60000) return YELLOW;
    return RED;
}

void _clock_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    watch_ = make<_cronometer>();
    watch_->pause_timer();
    text_ = add<_textfield>(textfield_patch{._font_size = specs_._font_size,
                                            ._min_font_size = 0,
                                            ._max_font_size = 0,
                                            ._border = false,
                                            ._color = 0xFFFFFF,
                                            ._align = text_align::center,
                                            ._label = QStringLiteral("00:00"),
                                            ._autosize = auto_size::left,
                                            ._multiline = true,
                                            ._wordWrap = true,
                                            ._width = 50,
                                            ._height = 30});
    if (specs_._align == hud::center) {
        const rect b = text_->bounds_in(this);
        text_->move_to(-b.width / 2, -b.height / 2);
    }
}

QString _clock_ui::text() const { return text_ ? text_->_text() : QString(); }

void _clock_ui::show(const QString& t) {
    if (text_) text_->_text(t);
}

void _clock_ui::paint(rgb color) {
    color_ = color;
    if (text_) text_->_color(color);
}

void _clock_ui::_start() {
    if (!watch_) return;
    show(QStringLiteral("00:00"));
    // A new run shows nothing of the last one, its colour included.
    if (specs_._alert_colors) paint(alert_color(0));
    ++run_;
    // The stopwatch first: its update then comes before each refresh that reads it.
    watch_->start_timer();
    if (refresh_) refresh_->cancel();
    refresh_ = application::current().time().every(this, REFRESH_MS, [this](int) { refresh(); });
}

void _clock_ui::_stop() {
    if (!watch_) return;
    if (refresh_) refresh_->cancel();
    refresh_.reset();
    watch_->pause_timer();
}

void _clock_ui::_pause() {
    if (watch_) watch_->pause_timer();
}

void _clock_ui::_restart() {
    if (watch_) watch_->restart_timer();
}

void _clock_ui::refresh() {
    if (_main_setup::getInstance()._pause() || !watch_) return;
    const double elapsed = watch_->get_timer();
    double value = elapsed;
    if (specs_._template == hud::REVERSE) {
        value = specs_._max_time - elapsed;
        if (value <= TIME_OUT_MARGIN_MS) {
            handle<_clock_ui> alive(this);
            const int run = run_;
            // Stop first, so that the one time-out of this run is the last thing it does.
            if (refresh_) refresh_->cancel();
            refresh_.reset();
            dispatch_custom(*this, ON_TIME_OUT);
            if (!alive || destroyed() || !watch_ || run != run_) return;
            watch_->pause_timer();
            show(QStringLiteral("00:00"));
            return;
        }
    }
    show(_util_functions::_format_timer(value));
    if (specs_._alert_colors && watch_) paint(alert_color(elapsed));
}

void _clock_ui::on_destroy() {
    if (refresh_) refresh_->cancel();
    refresh_.reset();
    if (watch_) watch_->destroy();
    watch_.reset();
    if (text_) text_->destroy();
    _graphics::on_destroy();
}

}  // namespace korvel
