#include "_module_game/_ui/_tools/_accessory_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_records.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "studio/_util_functions.h"

namespace korvel {

namespace {
constexpr double remove_distance = 100;
constexpr double distance_rounding = 1e-6;

bool deluxe_mode() {
    const QString mode = _main_setup::getInstance()._game_mode();
    return mode == id::PRACTICE || mode == id::CAREER;
}
}  // namespace

_accessory_ui::_accessory_ui(QString name, QString icon_clip)
    : name_(std::move(name)), icon_clip_(std::move(icon_clip)) {
    set_name(name_);
}

void _accessory_ui::on_added_to_stage() {
    if (icon_) return;
    icon_ = add<_graphics>(icon_clip_);
    icon_->on(pointer_events::DOWN, this, &_accessory_ui::on_press);
}

void _accessory_ui::on_press(event& e) {
    if (dragging_) return;
    const point local = global_to_local(static_cast<pointer_event&>(e).stage_point());
    const point at = grip(local);
    icon_->move_to(at.x, at.y);
    grab_offset_ = {at.x - local.x, at.y - local.y};
    dragging_ = true;
    stage* s = stage_of();
    s->on(pointer_events::MOVE, this, &_accessory_ui::on_move);
    s->on(pointer_events::UP, this, &_accessory_ui::on_release);
}

void _accessory_ui::on_move(event& e) {
    if (!dragging_ || !icon_) return;
    const point local = global_to_local(static_cast<pointer_event&>(e).stage_point());
    icon_->move_to(local.x + grab_offset_.x, local.y + grab_offset_.y);
}

void _accessory_ui::on_release(event&) {
    end_drag();
    if (!icon_) return;
    // A finger's way measured through the view's transforms may fall a rounding short of the distance.
    if (_util_functions::_distance({0, 0}, {icon_->x(), icon_->y()}) < remove_distance - distance_rounding) {
        icon_->move_to(0, 0);
        return;
    }
    dispatch_custom(*this, ON_UI_UPDATE_ACCESORY,
                    _recipient_command{._action = bar::REMOVE_ACCESORY, ._accesory = name_});
}

void _accessory_ui::end_drag() {
    dragging_ = false;
    if (stage* s = stage_of()) s->off_owner(this);
}

void _accessory_ui::on_destroy() {
    end_drag();
    remove_children();
    _graphics::on_destroy();
}

_strainer_ui::_strainer_ui(bool showAsTool)
    : _accessory_ui(bar::STRAINER, showAsTool ? QStringLiteral("mc_ui_tool_regular_strainer")
                                              : QStringLiteral("mc_ui_tool_regular_strainer_icon")) {}

_shaker_tin_ui::_shaker_tin_ui()
    : _accessory_ui(bar::SHAKER_TIN, deluxe_mode() ? QStringLiteral("mc_ui_tool_deluxe_mixing_tin")
                                                   : QStringLiteral("mc_ui_tool_regular_mixing_tin")) {}

point _shaker_tin_ui::grip(point pointer) const {
    const double w = icon() ? icon()->width() : 0;
    const double h = icon() ? icon()->height() : 0;
    return {pointer.x - w / 2, pointer.y - h};
}

}  // namespace korvel
