#include "_module_game/_ui/_interfaz/_tips_display_ui.h"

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
    static constexpr rgb tips = 0xFFFFFF;
};

}  // namespace

// ---- tips ----

_tips_display_ui::_tips_display_ui(_tips_display_specs specs) : specs_(specs) {}

QString _tips_display_ui::amount_text(double tips) {
    if (!std::isfinite(tips)) tips = 0;
    return QString::number(tips, 'f', 2) + QStringLiteral("$");
}

void _tips_display_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    text_ = add<_textfield>(textfield_patch{._font_size = specs_._font_size,
                                            ._min_font_size = 0,
                                            ._max_font_size = 0,
                                            ._border = false,
                                            ._color = counter_look::tips,
                                            ._align = text_align::center,
                                            ._label = amount_text(0),
                                            ._autosize = auto_size::left,
                                            ._multiline = false,
                                            ._wordWrap = false,
                                            ._width = 50,
                                            ._height = specs_._font_size});
}

QString _tips_display_ui::text() const { return text_ ? text_->_text() : QString(); }

void _tips_display_ui::_update_tips(const QString& user_idx) {
    if (!text_) return;
    const auto& stats = _game_stats::getInstance();
    if (_main_setup::getInstance()._game_mode() == id::HEAD2HEAD) {
        if (user_idx == hud::LOCAL)
            text_->_text(amount_text(stats._h2h_tips_local()));
        else if (user_idx == hud::OPPONENT)
            text_->_text(amount_text(stats._h2h_tips_opponent()));
        return;
    }
    text_->_text(amount_text(stats._tips_stock_actual_level()));
}

}  // namespace korvel
