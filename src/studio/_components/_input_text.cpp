#include "studio/_components/_input_text.h"

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/soft_keyboard.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "studio/_util_functions.h"

#include <algorithm>

namespace korvel::_components {

namespace {

// Pixels between the box's left edge and the text.
constexpr double TEXT_INSET = 5;

bool on_ios() { return application::current().options().manufacturer.contains(QLatin1String("iOS")); }

soft_keyboard* keyboard() { return application::current().platform().keyboard.get(); }

}  // namespace

rectangle_specs _input_text::default_box() {
    return {._width = 400,
            ._height = 30,
            ._line_stroke = 2,
            ._line_color = 0x333333,
            ._line_alpha = 1,
            ._start_color = 0xCCCCCC,
            ._radius = {10, 10, 10, 10},
            ._type = id::SOLID,
            ._disable_color = 0x000000};
}

textfield_specs _input_text::default_text() {
    return {._font = QStringLiteral("_primary_font"),
            ._font_size = 15,
            ._min_font_size = 14,
            ._border = false,
            ._color = 0x666666,
            ._align = text_align::left,
            ._label = QStringLiteral("..."),
            ._multiline = false,
            ._wordWrap = false,
            ._selectable = true,
            ._mouseEnabled = true,
            ._mouseChildren = true,
            ._width = 400,
            ._height = 30,
            ._type = field_type::input,
            ._displayAsPassword = false,
            ._restrict = QString(),
            ._default_label = QStringLiteral("..."),
            ._disable_color = 0xFFFFFF};
}

_input_text::_input_text(const input_specs& specs, const _responsive_specs& responsive)
    : specs_(specs),
      box_(default_box()),
      text_(default_text()),
      responsive_(
          over({._enabled = true, ._ignore_orientation = true, ._proportional = false, ._template = id::TAKE_MIN},
               responsive)) {
    merge_into(box_, specs._bg);
    // One level deep: given corners replace the box's corners whole.
    if (!specs._bg._radius.empty()) box_._radius = specs._bg._radius;
    merge_into(text_, specs._textfield);
}

void _input_text::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _input_text::build() {
    auto* bg = add<_rectangle>(box_, responsive_);
    bg_ = bg;
    // The first text and the placeholder read in clear whatever the specs say.
    textfield_specs shown = text_;
    shown._displayAsPassword = false;
    auto* text = add<_textfield>(shown, responsive_);
    text_component_ = text;
    text->move_to(TEXT_INSET, bg->height() / 2 - text->height() / 2);

    text_field* tf = text->_tf();
    tf->on(key_events::DOWN, this, &_input_text::key_pressed);
    tf->on(text_events::FOCUS_IN, this, &_input_text::focused);
    tf->on(text_events::CHANGE, this, &_input_text::changed);
    tf->on(text_events::FOCUS_OUT, this, &_input_text::unfocused);
    if (!on_ios()) {
        if (auto* k = keyboard()) {
            k->on(device_events::SOFT_KEYBOARD_ACTIVATE, this, &_input_text::keyboard_shown);
            k->on(device_events::SOFT_KEYBOARD_DEACTIVATE, this, &_input_text::lower);
        }
    }
    if (specs_._activate_on_mouse_up && specs_._enabled) {
        _enabled(false);
        on(pointer_events::DOWN, this, &_input_text::pressed);
        on(pointer_events::UP, this, &_input_text::released);
    } else {
        _enabled(specs_._enabled);
    }
}

QString _input_text::_text() const { return text_component_ ? text_component_->_text() : text_._label; }

void _input_text::_text(const QString& text) {
    if (text_component_)
        text_component_->_text(text);
    else
        text_._label = text;
}

text_field* _input_text::_tf() const { return text_component_ ? text_component_->_tf() : nullptr; }

void _input_text::_enabled(bool v) {
    specs_._enabled = v;
    _rectangle* bg = bg_.get();
    _textfield* text = text_component_.get();
    if (!bg || !text) return;
    text_field* tf = text->_tf();
    if (v) {
        bg->set_colors({});
        text->set_colors({});
        tf->set_editable(text_._type == field_type::input);
        text->set_mouse_enabled(text_._mouseEnabled);
        text->set_mouse_children(text_._mouseChildren);
        return;
    }
    bg->set_colors(color_transform::tint(box_._disable_color, 1));
    text->set_colors(color_transform::tint(text_._disable_color, 1));
    if (tf->focused()) application::current().stage().set_focus(nullptr);
    tf->set_editable(false);
    text->set_mouse_enabled(false);
    text->set_mouse_children(false);
}

bool _input_text::validText() const {
    const QString t = _text();
    if (t == text_._label || t.isEmpty()) return false;
    return std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isSpace(); });
}

void _input_text::focused() {
    if (text_field* tf = _tf(); tf && tf->text() == text_._default_label) {
        tf->set_password(text_._displayAsPassword);
        tf->set_text(QString());
    }
    dispatch_custom(*this, ON_FOCUS_IN);
}

void _input_text::unfocused() {
    lower();
    if (specs_._activate_on_mouse_up) _enabled(false);
    // The placeholder comes back masked once a password field has been focused.
    if (text_field* tf = _tf(); tf && tf->text().isEmpty()) tf->set_text(text_._default_label);
    dispatch_custom(*this, ON_FOCUS_OUT);
}

void _input_text::key_pressed(event& e) {
    if (static_cast<key_event&>(e).which() != key::enter) return;
    if (auto* s = stage_of()) s->set_focus(nullptr);
}

void _input_text::changed() { dispatch_custom(*this, ON_UPDATE); }

void _input_text::keyboard_shown() {
    if (pending_lift_) pending_lift_->cancel();
    pending_lift_ = tween::delayed_call(this, LIFT_DELAY_SECONDS, [this] { lift(); });
}

void _input_text::lift() {
    pending_lift_.reset();
    stage* s = stage_of();
    soft_keyboard* k = keyboard();
    _textfield* text = text_component_.get();
    if (!s || !k || !text || !lifted_.empty()) return;
    const point p = _util_functions::_localToGlobal(*text);
    const double d = double(truncate_to_integer(p.y + 2 * text->height() - k->top()));
    if (d <= 0) return;
    for (int i = 0; i < s->child_count(); ++i) {
        node* child = s->child_at(i);
        lifted_.push_back({child, child->y()});
        tween::to(child, LIFT_SECONDS, {.y = child->y() - d, .ease = ease::quint_out, .owner = this});
    }
}

void _input_text::lower() {
    if (pending_lift_) pending_lift_->cancel();
    pending_lift_.reset();
    // Only what this input lifted goes back, to where it was.
    for (const auto& l : lifted_)
        if (node* child = l.child.get()) tween::to(child, LIFT_SECONDS, {.y = l.from_y, .ease = ease::quint_out});
    lifted_.clear();
}

void _input_text::pressed() { press_time_ = application::current().time().now(); }

void _input_text::released() {
    if (specs_._enabled || application::current().time().now() - press_time_ >= TAP_MS) return;
    _enabled(true);
    if (text_field* tf = _tf()) {
        tf->focus();
        tf->set_caret(int(tf->text().size()));
    }
}

}  // namespace korvel::_components
