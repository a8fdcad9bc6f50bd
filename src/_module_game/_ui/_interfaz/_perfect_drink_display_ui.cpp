#include "_module_game/_ui/_interfaz/_perfect_drink_display_ui.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/clip.h"
#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"

#include <cmath>

namespace korvel {
namespace {

// The look.
struct counter_look {
    static constexpr rgb perfect = 0xff9900;
    static constexpr double perfect_gap = 5;
};

}  // namespace

// ---- perfect drinks ----

_perfect_drink_display_ui::_perfect_drink_display_ui(_perfect_drink_display_specs specs) : specs_(std::move(specs)) {}

void _perfect_drink_display_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    auto* inner = add<node>();
    const int goal = _game_stats::getInstance()._level_perfects_drinks_goal();
    if (goal <= 0) return;
    const bool top = specs_._showon == hud::TOPBAR;
    counter_ =
        inner->add<_textfield>(textfield_patch{._font_size = top ? 15.0 : 20.0,
                                               ._embebed_font = true,
                                               ._bold = false,
                                               ._italic = false,
                                               ._border = false,
                                               ._color = counter_look::perfect,
                                               ._align = text_align::center,
                                               ._leading = 0,
                                               ._letterSpacing = 0,
                                               ._label = top ? QStringLiteral("0/%1").arg(goal) : QString::number(goal),
                                               ._autosize = auto_size::left,
                                               ._width = 240,
                                               ._height = 25});
    auto* icon = inner->add<clip>(QStringLiteral("mc_ui_icon_perfect_drink"));
    icon->set_scale(_graphics::proportional_scale());
    const rect cb = counter_->bounds_in(inner);
    const rect ib = icon->bounds_in(inner);
    icon->move_to(
        icon->x() + cb.x + cb.width + std::round(counter_look::perfect_gap * _graphics::proportional_scale()) - ib.x,
        icon->y() + cb.y + cb.height / 2 - ib.height / 2 - ib.y);
    icon_ = icon;
    _update_perfect_drinks();
}

node* _perfect_drink_display_ui::icon() const { return icon_.get(); }

QString _perfect_drink_display_ui::text() const { return counter_ ? counter_->_text() : QString(); }

void _perfect_drink_display_ui::_update_perfect_drinks() {
    if (!counter_ || specs_._showon != hud::TOPBAR) return;
    const auto& stats = _game_stats::getInstance();
    counter_->_text(QStringLiteral("%1/%2")
                        .arg(stats._perfect_drinks_stock_actual_level())
                        .arg(stats._level_perfects_drinks_goal()));
}

}  // namespace korvel
