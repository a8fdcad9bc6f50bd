#include "_module_bonus_round/_module_bonus_round_boxes.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_words.h"
#include "runtime/text/casing.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

namespace korvel {
namespace {

struct box_look {
    double box_w = 92, tab_w = 64, h = 36;
    rgb box = 0x0B1A1C, tab = 0x7A1F2B;
    double font = 18, tab_font = 16;
};
constexpr box_look look{};

_textfield* caption_on(_graphics& owner, const QString& text, double x, double w, double size, rgb color) {
    auto* t = owner.add<_textfield>(textfield_patch{._font = QStringLiteral("font_main"),
                                                    ._font_size = size,
                                                    ._color = color,
                                                    ._align = text_align::center,
                                                    ._label = text,
                                                    ._width = w - 6,
                                                    ._height = look.h - 10});
    t->move_to(x + (w * front::s_min() - t->width()) / 2, (look.h * front::s_min() - t->height()) / 2);
    return t;
}

_rectangle* box_on(_graphics& owner, double w, rgb color, std::vector<double> radius) {
    return owner.add<_rectangle>(rectangle_specs{._width = w,
                                                 ._height = look.h,
                                                 ._start_color = color,
                                                 ._end_color = color,
                                                 ._start_alpha = 0.9,
                                                 ._end_alpha = 0.9,
                                                 ._radius = std::move(radius)},
                                 _responsive_specs{._proportional = true});
}

}  // namespace

// ---- clock ----

_module_bonus_round_clock::_module_bonus_round_clock() { set_name(QStringLiteral("_module_bonus_round_clock")); }

void _module_bonus_round_clock::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    const double f = front::s_min();
    box_on(*this, look.box_w, look.box, {0, 0, 0, 0});
    auto* tab = box_on(*this, look.tab_w, look.tab, {0, 12, 0, 12});
    tab->set_x(look.box_w * f);
    caption_on(*this, upper(_language::_get_text(text::TIME)), look.box_w * f, look.tab_w, look.tab_font, 0xFFFFFF);
    auto* c = add<_clock_ui>(
        _clock_specs{._align = id::left, ._template = hud::REVERSE, ._max_time = round_ms, ._font_size = look.font});
    c->on(ON_TIME_OUT, this, &_module_bonus_round_clock::time_out);
    clock_ = c;
    c->move_to(look.box_w * f / 2 - 22 * f, (look.h * f - look.font * 1.2 * f) / 2);
}

void _module_bonus_round_clock::_start() {
    if (auto* c = clock_.get()) c->_start();
}

void _module_bonus_round_clock::_stop() {
    if (auto* c = clock_.get()) c->_stop();
}

void _module_bonus_round_clock::time_out() { dispatch_custom(*this, ON_TIME_OUT); }

void _module_bonus_round_clock::on_destroy() {
    if (auto* c = clock_.get()) {
        c->off(ON_TIME_OUT, this, &_module_bonus_round_clock::time_out);
        c->_stop();
    }
    _graphics::on_destroy();
}

// ---- tips ----

_module_bonus_round_tips::_module_bonus_round_tips() { set_name(QStringLiteral("_module_bonus_round_tips")); }

QString _module_bonus_round_tips::amount(double total) { return QStringLiteral("$") + number_text(total); }

void _module_bonus_round_tips::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    const double f = front::s_min();
    box_on(*this, look.tab_w, look.tab, {12, 0, 12, 0});
    caption_on(*this, upper(_language::_get_text(text::TIPS)), 0, look.tab_w, look.tab_font, 0xFFFFFF);
    auto* box = box_on(*this, look.box_w, look.box, {0, 0, 0, 0});
    box->set_x(look.tab_w * f);
    amount_ = caption_on(*this, amount(earned_), look.tab_w * f, look.box_w, look.font, 0xF2C46B);
}

void _module_bonus_round_tips::_update_tips(double value) {
    earned_ += value;
    if (amount_) amount_->_text(amount(earned_));
    _game_stats::getInstance()._update_tips_stock_game(value);
}

QString _module_bonus_round_tips::amount_text() const { return amount_ ? amount_->_text() : amount(earned_); }

}  // namespace korvel
