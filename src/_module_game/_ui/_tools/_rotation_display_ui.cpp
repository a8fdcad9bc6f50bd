#include "_module_game/_ui/_tools/_rotation_display_ui.h"

#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/motion/tween.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {

constexpr double upright_band = 40;    // degrees either side of upright that count as upright
constexpr double alert_seconds = 0.3;  // each of zoom in, hold and zoom out

// Centres a built text field on its parent's origin.
void centre_on_origin(_textfield& field) { field.move_to(-field.width() / 2, -field.height() / 2); }

}  // namespace

double tilt_angle(const acceleration& reading) {
    const double x = std::clamp(reading.x, -1.0, 1.0);
    const double y = std::clamp(reading.y, -1.0, 1.0);
    const double z = std::clamp(reading.z, -1.0, 1.0);
    const double m = std::sqrt(x * x + y * y + z * z);
    if (m == 0) return 0;
    double angle = std::round(std::acos(std::clamp(y / m, -1.0, 1.0)) * 180 / std::numbers::pi);
    if (angle > -upright_band && angle < upright_band) angle = 0;
    if (reading.x < 0) angle = -angle;
    return angle;
}

// ---- the pour-amount bubble ----

// The bubble only shows the amount: touches go through it to the close-up below.
_rotation_amount_display_ui::_rotation_amount_display_ui(amount_display_specs specs) : specs_(specs) {
    set_mouse_enabled(false);
    set_mouse_children(false);
}

void _rotation_amount_display_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    auto* display = add<node>();
    display_ = display;
    auto* disc = display->add<shape>();
    auto* label = display->add<_textfield>(textfield_patch{
        ._font = QStringLiteral("fractions_font"),
        ._font_size = specs_._font_size,
        ._min_font_size = 0,
        ._max_font_size = 0,
        ._border = false,
        ._color = specs_._label_text_color,
        ._align = text_align::center,
        ._label = pending_text_.isEmpty() ? QStringLiteral("¼½¾⅓⅔⅛⅜⅝⅞") : pending_text_,
        ._autosize = auto_size::none,
        ._multiline = false,
        ._wordWrap = false,
        ._width = specs_._width * 2,
        ._height = specs_._font_size + 10,
    });
    label_ = label;
    centre_on_origin(*label);
    // The text grows with the screen; the disc grows with it, so that the amount stays inside.
    const double design_width = specs_._width * 2;
    const double grown = design_width > 0 && label->width() > 0 ? label->width() / design_width : 1;
    radius_ = specs_._width * grown;
    disc->line(specs_._size_line * grown, specs_._color_line);
    disc->fill(specs_._color_center);
    disc->draw_circle(0, 0, radius_);
    display->set_filters({_default_drop_shadow({.color = 0x006699, .blur_x = 15, .blur_y = 15, .strength = 5})});
    sensor_ = make<accelerometer>();
    sensor_->on(device_events::ACCELEROMETER_UPDATE, this, &_rotation_amount_display_ui::on_reading);
}

void _rotation_amount_display_ui::on_reading(event& e) {
    if (!specs_._rotation_enabled || !display_) return;
    display_->set_rotation(tilt_angle(static_cast<acceleration_event&>(e).reading));
}

void _rotation_amount_display_ui::_set_label(const QString& text) {
    auto& time = application::current().time();
    if (!deadline_check_ || !deadline_check_->active())
        deadline_check_ = time.each_frame(this, [this](milliseconds) { check_deadline(); });
    tween::kill_of(this);
    set_alpha(1);
    pending_text_ = text;
    if (label_) label_->_text(text);
    inactivity_deadline_ = time.now() + 1000;
}

QString _rotation_amount_display_ui::_label_text() const { return label_ ? label_->_text() : pending_text_; }

void _rotation_amount_display_ui::check_deadline() {
    if (!inactivity_deadline_ || application::current().time().now() <= *inactivity_deadline_) return;
    deadline_check_->cancel();
    destroy();
}

void _rotation_amount_display_ui::on_destroy() {
    dispatch_custom(*this, ON_DESTROY_ME);
    if (sensor_) sensor_->destroy();
    if (deadline_check_) deadline_check_->cancel();
    remove_children();
    _graphics::on_destroy();
}

// ---- the snap-pour alert ----

_rotation_alert_display_ui::_rotation_alert_display_ui(alert_display_specs specs) : specs_(specs) {
    set_mouse_enabled(false);
    set_mouse_children(false);
}

void _rotation_alert_display_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    auto* display = add<node>();
    display_ = display;
    auto* label = display->add<_textfield>(textfield_patch{
        ._font = QStringLiteral("font_main"),
        ._font_size = specs_._font_size,
        ._min_font_size = 0,
        ._max_font_size = 0,
        ._border = false,
        ._color = specs_._label_text_color,
        ._align = text_align::center,
        ._label = QStringLiteral("STOP POUR SNAP"),
        ._autosize = auto_size::left,
        ._multiline = true,
        ._wordWrap = true,
        ._width = 300,
        ._height = 300,
    });
    centre_on_origin(*label);
    display->set_filters({_default_glow_filter(
        {.color = 0xFFFFFF, .alpha = 1, .blur_x = 12, .blur_y = 12, .strength = 10, .quality = 1})});
    display->set_cache_enabled(true);
    sensor_ = make<accelerometer>();
    sensor_->on(device_events::ACCELEROMETER_UPDATE, this, &_rotation_alert_display_ui::on_reading);

    display->set_scale(0.3);
    display->set_alpha(0);
    handle<_rotation_alert_display_ui> self = this;
    tween::to(display, alert_seconds, {.scale = 1, .alpha = 1, .ease = ease::quint_out, .owner = this});
    tween::to(display, alert_seconds,
              {.scale = 2,
               .alpha = 0,
               .delay = 2 * alert_seconds,
               .ease = ease::quint_in,
               .owner = this,
               .on_complete = [self] {
                   if (self) self->destroy();
               }});
}

void _rotation_alert_display_ui::on_reading(event& e) {
    if (display_) display_->set_rotation(tilt_angle(static_cast<acceleration_event&>(e).reading));
}

void _rotation_alert_display_ui::on_destroy() {
    if (display_) tween::kill_of(display_.get());
    dispatch_custom(*this, ON_DESTROY_ME);
    if (sensor_) sensor_->destroy();
    remove_children();
    _graphics::on_destroy();
}

}  // namespace korvel
