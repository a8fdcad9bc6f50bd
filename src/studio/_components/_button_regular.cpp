#include "studio/_components/_button_regular.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"
#include "studio/_util_functions.h"

namespace korvel {

namespace {

// The colours the button gives its other looks before the caller's own.
constexpr double PRESSED_DARKEN_PERCENT = 20;
constexpr rgb DISABLED_BACKGROUND = 0x444444;
constexpr rgb DISABLED_TEXT = 0x222222;
constexpr rgb INACTIVE_BACKGROUND = 0x333333;
constexpr rgb INACTIVE_TEXT = 0xFFFFFF;
constexpr double FADE_IN_SECONDS = 1;

rgb darkened(rgb c) { return _util_functions::_light_color(c, PRESSED_DARKEN_PERCENT, id::DARKEN); }

}  // namespace

label_look _button_regular::default_idle() {
    label_look idle = _label_regular::default_look();
    _update_specs(idle._bg, rectangle_patch{._width = 500,
                                            ._height = 70,
                                            ._line_stroke = 0,
                                            ._line_color = 0x000000,
                                            ._line_alpha = 0,
                                            ._start_color = 0x000000,
                                            ._end_color = 0x000000,
                                            ._start_alpha = 1,
                                            ._end_alpha = 1,
                                            ._radius = {20, 20, 20, 20},
                                            ._type = id::SOLID});
    _update_specs(idle._textfield, textfield_patch{._font = QStringLiteral("_primary_font"),
                                                   ._font_size = 20,
                                                   ._min_font_size = 14,
                                                   ._border = false,
                                                   ._color = 0xFFFFFF,
                                                   ._align = text_align::center,
                                                   ._leading = 10,
                                                   ._label = QStringLiteral("LABEL"),
                                                   ._autosize = auto_size::none,
                                                   ._multiline = false,
                                                   ._wordWrap = false,
                                                   ._width = 100,
                                                   ._height = 100,
                                                   ._html = false,
                                                   ._y_adjust = QStringLiteral("0%")});
    return idle;
}

button_looks _button_regular::merge_looks(const button_specs& specs) {
    button_looks l;
    l._idle = default_idle();
    // The other looks inherit the caller's idle shape, text, icon and positions.
    l._roll = l._inactive = l._disabled = l._idle;
    merge_into(l._roll, specs._idle);
    merge_into(l._inactive, specs._idle);
    merge_into(l._disabled, specs._idle);
    merge_into(l._idle, specs._idle);
    merge_into(l._roll, specs._roll);
    merge_into(l._inactive, specs._inactive);
    merge_into(l._disabled, specs._disabled);

    l._roll._bg._start_color = darkened(l._idle._bg._start_color);
    l._roll._bg._end_color = darkened(l._idle._bg._end_color);
    l._roll._textfield._color = darkened(l._idle._textfield._color);
    merge_into(l._roll, specs._roll);

    l._disabled._bg._start_color = DISABLED_BACKGROUND;
    l._disabled._textfield._color = DISABLED_TEXT;
    merge_into(l._disabled, specs._disabled);

    l._inactive._bg._start_color = INACTIVE_BACKGROUND;
    l._inactive._textfield._color = INACTIVE_TEXT;
    merge_into(l._inactive, specs._inactive);
    return l;
}

_button_regular::_button_regular(const button_specs& specs, const _responsive_specs& responsive)
    : specs_(specs),
      looks_(merge_looks(specs)),
      responsive_(
          over({._enabled = true, ._proportional = false, ._template = id::TAKE_MIN, ._orientation_scale = id::FREE},
               responsive)) {}

_label_regular* _button_regular::add_look(const label_look& l) {
    const label_look_patch p = as_patch(l);
    return add<_label_regular>(label_specs{._id = specs_._id,
                                           ._template = specs_._template,
                                           ._bg = p._bg,
                                           ._icon = p._icon,
                                           ._textfield = p._textfield,
                                           ._custom_pos = p._custom_pos},
                               responsive_);
}

void _button_regular::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    if (specs_._mode == id::ADVANCED) {
        roll_ = add_look(looks_._roll);
        idle_ = add_look(looks_._idle);
        inactive_ = add_look(looks_._inactive);
        disabled_ = add_look(looks_._disabled);
    } else {
        idle_ = add_look(looks_._idle);
    }
    show_state();
    on(pointer_events::DOWN, this, &_button_regular::pressed);
}

void _button_regular::on_removed_from_stage() { spend(); }

void _button_regular::on_destroy() {
    spend();
    _graphics::on_destroy();
}

void _button_regular::spend() {
    if (spent_) return;
    spent_ = true;
    if (scheduled_click_) scheduled_click_->cancel();
    if (idle_) tween::kill_of(idle_.get());
    off(pointer_events::DOWN, this, &_button_regular::pressed);
    listen_for_release(false);
    idle_.reset();
    roll_.reset();
    inactive_.reset();
    disabled_.reset();
    remove_children();
}

void _button_regular::show(look l) {
    if (specs_._mode == id::ADVANCED) {
        if (roll_) roll_->set_visible(true);
        if (idle_) idle_->set_alpha(l == look::pressed ? 0 : 1);
        if (inactive_) inactive_->set_visible(specs_._enabled && !specs_._active);
        if (disabled_) disabled_->set_visible(!specs_._enabled);
        return;
    }
    _label_regular* label = idle_.get();
    if (!label) return;
    const label_look* colours = &looks_._idle;
    if (l == look::pressed) colours = &looks_._roll;
    if (l == look::inactive) colours = &looks_._inactive;
    if (l == look::disabled) colours = &looks_._disabled;
    // A look colour of 0 shows as no tint.
    label->_background_color(l == look::idle ? 0 : colours->_bg._start_color);
    label->_text_color(colours->_textfield._color);
}

void _button_regular::show_state() {
    if (!specs_._enabled)
        show(look::disabled);
    else if (!specs_._active)
        show(look::inactive);
    else
        show(look::idle);
}

void _button_regular::_enabled(bool v) {
    specs_._enabled = v;
    show_state();
}

void _button_regular::_active(bool v) {
    specs_._active = v;
    show_state();
}

QString _button_regular::_text() const { return idle_ ? idle_->_text() : looks_._idle._textfield._label; }

void _button_regular::_text(const QString& text) {
    looks_._idle._textfield._label = text;
    if (idle_) idle_->_text(text);
}

void _button_regular::_update_background_size(const rectangle_patch& options) {
    if (idle_) idle_->_update_background_size(options);
}

void _button_regular::listen_for_release(bool on_) {
    if (on_) {
        on(pointer_events::UP, this, &_button_regular::released);
        release_stage_ = stage_of();
        if (release_stage_) release_stage_->on(pointer_events::UP, this, &_button_regular::released);
        return;
    }
    off(pointer_events::UP, this, &_button_regular::released);
    if (release_stage_) release_stage_->off(pointer_events::UP, this, &_button_regular::released);
    release_stage_.reset();
}

void _button_regular::pressed(event&) {
    if (!specs_._enabled) return;
    press_time_ = application::current().time().now();
    listen_for_release(true);
    if (specs_._activate_on_mouse_up) {
        if (const auto* s = stage_of()) press_point_ = s->pointer();
        return;
    }
    show(look::pressed);
    if (scheduled_click_) scheduled_click_->cancel();
    scheduled_click_ = tween::delayed_call(this, 0, [this] { click(); });
}

void _button_regular::released(event& e) {
    if (!specs_._enabled) return;
    listen_for_release(false);
    if (specs_._mode == id::ADVANCED) {
        if (idle_) {
            idle_->set_alpha(1);
            if (specs_._fade_animation) tween::from_to(idle_.get(), FADE_IN_SECONDS, {.alpha = 0}, {.alpha = 1});
        }
    } else {
        show_state();
    }
    if (!specs_._activate_on_mouse_up) return;
    auto& app = application::current();
    const double held = app.time().now() - press_time_;
    const auto* p = dynamic_cast<const pointer_event*>(&e);
    const point at = p ? p->stage_point() : press_point_;
    // The reach is the design height as given, not the drawn one.
    if (held < specs_._activate_on_mouse_up_time &&
        _util_functions::_distance(press_point_, at) < looks_._idle._bg._height)
        click();
}

void _button_regular::click() {
    scheduled_click_.reset();
    dispatch_custom(*this, ON_CLICK, button_click{._id = specs_._id});
}

}  // namespace korvel
