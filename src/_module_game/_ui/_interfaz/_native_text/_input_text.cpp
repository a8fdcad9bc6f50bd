#include "_module_game/_ui/_interfaz/_native_text/_input_text.h"

#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"

#include <algorithm>

namespace korvel::_native_text {

namespace {
constexpr rgb TEXT_COLOR = 0x3E3E3E;
constexpr double CORNER = 30;
constexpr double OUTLINE = 2;
constexpr double OUTLINE_ALPHA = 0.3;
}  // namespace

_input_text::_input_text(input_text_specs specs) : specs_(std::move(specs)), pending_text_(specs_._label) {}

void _input_text::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _input_text::build() {
    const double sw = layout::sw(), sh = layout::sh();
    // The box is given in screen pixels: convert back so that the shape lands on them.
    box_ = add<_rectangle>(rectangle_specs{._width = specs_._width / sw,
                                           ._height = specs_._height / sh,
                                           ._line_stroke = OUTLINE,
                                           ._line_color = 0x000000,
                                           ._line_alpha = OUTLINE_ALPHA,
                                           ._start_color = 0xFFFFFF,
                                           ._end_color = 0xFFFFFF,
                                           ._radius = {CORNER, CORNER, CORNER, CORNER}},
                           _responsive_specs{._proportional = false});
    const double margin = layout::proportional(MARGIN);
    const double inner_w = std::max(1.0, specs_._width - 2 * margin);
    const double font = specs_._font_size * layout::smaller();
    const double line = font * 1.3;
    const double inner_h = specs_._multiline ? std::max(line, specs_._height - 2 * margin) : line;
    auto* text = add<_textfield>(textfield_specs{._font = QStringLiteral("font_main"),
                                                 ._font_size = font,
                                                 ._color = TEXT_COLOR,
                                                 ._align = text_align::left,
                                                 ._label = QString(),
                                                 ._multiline = specs_._multiline,
                                                 ._wordWrap = specs_._wordWrap,
                                                 ._selectable = false,
                                                 ._mouseEnabled = true,
                                                 ._mouseChildren = true,
                                                 ._width = inner_w,
                                                 ._height = inner_h,
                                                 ._type = field_type::input},
                                 _responsive_specs{._enabled = false});
    text_ = text;
    text->_text(pending_text_);
    text->move_to(margin, specs_._multiline ? margin : (specs_._height - inner_h) / 2);
    text_field* tf = text->_tf();
    tf->on(text_events::FOCUS_IN, this, &_input_text::focused);
    tf->on(key_events::DOWN, this, &_input_text::key_pressed);
}

QString _input_text::getText() const { return text_ ? text_->_text() : pending_text_; }

void _input_text::setText(const QString& text) {
    pending_text_ = text;
    if (text_) text_->_text(text);
}

bool _input_text::validText() const {
    const QString t = getText();
    if (t == specs_._label || t.isEmpty()) return false;
    return std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isSpace(); });
}

text_field* _input_text::field() const { return text_ ? text_->_tf() : nullptr; }

void _input_text::focused() {
    if (text_ && text_->_text() == specs_._label) text_->_text(QString());
}

void _input_text::key_pressed(event& e) {
    if (specs_._type != SEARCH || static_cast<key_event&>(e).which() != key::enter) return;
    if (auto* s = stage_of()) s->set_focus(nullptr);
    dispatch_custom(*this, ON_TEXT_HANDLER, text_handed{getText()});
}

void _input_text::on_destroy() {
    if (text_field* tf = field()) {
        tf->off_owner(this);
    }
    _graphics::on_destroy();
}

}  // namespace korvel::_native_text
