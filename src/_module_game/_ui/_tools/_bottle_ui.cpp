#include "_module_game/_ui/_tools/_bottle_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"

#include <cmath>

namespace korvel {

namespace {

struct pour_pose {
    double tilt;
    double x, y;  // design pixels
};

// Turned towards each target slot: 0 mixing glass, 1 blender, 2 to 4 the glasses.
constexpr pour_pose poses[] = {{-45, 130, -100}, {45, -200, 70}, {0, 0, 0}, {20, -100, 0}, {-20, 100, -100}};
constexpr double press_area_w = 200, press_area_h = 300;
constexpr double wobble_degrees = 3;

pour_pose pose_for(int slot) { return slot >= 0 && slot < int(std::size(poses)) ? poses[slot] : pour_pose{0, 0, 0}; }

}  // namespace

_bottle_ui::_bottle_ui(element_ptr record) : record_(std::move(record)) {
    on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_bottle_ui::picture_in);
    const QString path = QStringLiteral("_images/") + _type().mid(1).toLower() + QStringLiteral("/") +
                         _content().mid(1).toLower() + QStringLiteral(".png");
    _load_external_img(path, this);
}

void _bottle_ui::picture_in() {
    if (_mc_click_holder) return;
    auto* area = add<_rectangle>(
        rectangle_specs{._id = QString(),
                        ._width = press_area_w,
                        ._height = press_area_h,
                        ._start_alpha = 0,
                        ._radius = {0, 0, 0, 0},
                        ._type = id::SOLID},
        _responsive_specs{
            ._enabled = false, ._proportional = true, ._template = id::TAKE_MIN, ._orientation_scale = id::FIXED});
    _mc_click_holder = area;
    area->set_x(width() / 2 - press_area_w / 2);
    area->set_y(height() / 2 - press_area_h / 2);
    area->on(pointer_events::DOWN, this, &_bottle_ui::on_area_press);
}

void _bottle_ui::on_area_press(event& e) { _click_pour_on(&e); }

void _bottle_ui::_isEnabled(bool v) {
    if (!v && _activated_by_click) _click_pour_off();
    enabled_ = v;
}

void _bottle_ui::_click_pour_on(event*) {
    if (!enabled_ || _activated_by_click) return;
    _adj_x_y = {0, 0};
    _activated_by_click = true;
    const double w = width(), h = height();
    set_rotation(180);
    move_to(x() + w, y() + h);
    if (_mc_click_holder) _mc_click_holder->on(pointer_events::UP, this, &_bottle_ui::on_release);
    if (stage* s = stage_of()) s->on(pointer_events::UP, this, &_bottle_ui::on_release);
    raise_command(bar::BOTTLE, tool_call::pour_by_click_on{_content()});
}

void _bottle_ui::on_release(event& e) { _click_pour_off(&e); }

void _bottle_ui::_click_pour_off(event*) {
    if (!enabled_ || !_activated_by_click) return;
    _activated_by_click = false;
    tween::kill_of(this);
    set_rotation(0);
    const double w = width(), h = height();
    move_to(x() - w - _adj_x_y.x, y() - h - _adj_x_y.y);
    _adj_x_y = {0, 0};
    stop_listening_for_release();
    raise_command(bar::BOTTLE, tool_call::pour_by_click_off{});
}

void _bottle_ui::stop_listening_for_release() {
    if (_mc_click_holder) _mc_click_holder->off(pointer_events::UP, this, &_bottle_ui::on_release);
    if (stage* s = stage_of()) s->off(pointer_events::UP, this, &_bottle_ui::on_release);
}

void _bottle_ui::_animation_pouring(int slot_id) {
    // A second pour in one press starts from the pressed place, not from the last offset.
    move_to(x() - _adj_x_y.x, y() - _adj_x_y.y);
    _adj_x_y = {0, 0};
    double tilt = 0;
    if (_activated_by_click) {
        const pour_pose p = pose_for(slot_id);
        tilt = p.tilt;
        const double sw = screen_width() / DESIGN_WIDTH, sh = screen_height() / DESIGN_HEIGHT;
        _adj_x_y = {std::round(p.x * sw), std::round(p.y * sh)};
        move_to(x() + _adj_x_y.x, y() + _adj_x_y.y);
    }
    sounds_.start(id::FX_POUR);
    const double pose = _activated_by_click ? 180 + tilt : 0;
    tween::kill_of(this);
    set_rotation(pose);
    tween::to(this, 0.9, {.rotation = pose - wobble_degrees, .repeat = -1, .yoyo = true});
}

void _bottle_ui::_animation_stop_pouring() {
    sounds_.stop(id::FX_POUR);
    tween::kill_of(this);
    set_rotation(_activated_by_click ? 180 : 0);
}

void _bottle_ui::on_destroy() {
    stop_listening_for_release();
    sounds_.stop_looping();
    remove_children();
    record_.reset();
    _tool_view::on_destroy();
}

}  // namespace korvel
