#include "_module_general/_ui_componets/_message_box_default.h"

#include "_config.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/text/casing.h"

namespace korvel {
namespace {
const QString primary_font = QStringLiteral("_primary_font");
}

_message_box_default* _message_box_default::open(const _dialog_specs& specs) {
    auto* dialog = application::current().stage().add<_message_box_default>(specs);
    dialog->_create_message_box();
    return dialog;
}

_message_box_default::_message_box_default(const _dialog_specs& specs) { _msg_specs = complete(specs); }

dialog_full_specs _message_box_default::defaults() {
    dialog_full_specs d;
    d._main_bg = {._width = double(_config::_ORIGINAL_SCREEN_WIDTH()),
                  ._height = double(_config::_ORIGINAL_SCREEN_HEIGHT()),
                  ._line_color = 0x000000,
                  ._start_color = 0x000000,
                  ._start_alpha = 0.7,
                  ._radius = {0, 0, 0, 0}};
    d._alert_bg = {._width = 300,
                   ._height = 150,
                   ._line_stroke = 0,
                   ._line_color = 0x000000,
                   ._line_alpha = 0,
                   ._start_color = 0xFFFFFF,
                   ._end_color = 0xFFFFFF,
                   ._start_alpha = 1,
                   ._end_alpha = 1,
                   ._radius = {10, 10, 10, 10},
                   ._type = id::SOLID};
    d._msg._textfield = {._font = primary_font,
                         ._font_size = 20,
                         ._color = 0x000000,
                         ._align = text_align::center,
                         ._letterSpacing = 0,
                         ._label = QStringLiteral("..."),
                         ._autosize = auto_size::left,
                         ._multiline = true,
                         ._wordWrap = true,
                         ._width = 290,
                         ._height = 25,
                         ._enabled = true};
    d._btn._id = id::NONE;
    d._btn._template = id::TEXT_CENTER;
    d._btn._idle._bg = {._height = 50,
                        ._line_stroke = 1,
                        ._line_color = 0xDDDDDD,
                        ._line_alpha = 1,
                        ._start_color = 0xFFFFFF,
                        ._end_color = 0xFFFFFF,
                        ._start_alpha = 1,
                        ._end_alpha = 1,
                        ._radius = std::vector<double>{0, 0, 0, 0},
                        ._type = id::SOLID};
    d._btn._idle._textfield = {._font = primary_font,
                               ._font_size = 20,
                               ._min_font_size = 14,
                               ._max_font_size = 40,
                               ._border = false,
                               ._color = 0x3399FF,
                               ._align = text_align::center,
                               ._leading = 10,
                               ._label = QStringLiteral("OK"),
                               ._autosize = auto_size::none,
                               ._multiline = false,
                               ._wordWrap = false,
                               ._height = 40,
                               ._html = false,
                               ._y_adjust = QStringLiteral("0%")};
    return d;
}

dialog_full_specs _message_box_default::complete(const _dialog_specs& c) {
    dialog_full_specs s = defaults();
    lay_over(s._anim_template, c._anim_template);
    lay_over(s._popup_x_pos, c._popup_x_pos);
    lay_over(s._popup_y_pos, c._popup_y_pos);
    merge_into(s._main_bg, c._main_bg);
    merge_into(s._alert_bg, c._alert_bg);
    lay_over(s._msg._x_pos, c._msg._x_pos);
    lay_over(s._msg._y_pos, c._msg._y_pos);
    if (c._msg._textfield) {
        s._msg._textfield = textfield_specs{};
        merge_into(s._msg._textfield, *c._msg._textfield);
    }
    lay_over(s._btn._id, c._btn._id);
    lay_over(s._btn._template, c._btn._template);
    merge_into(s._btn._idle, c._btn._idle);

    if (c._label) s._msg._textfield._label = *c._label;
    if (c._btn_label) s._btns._label = *c._btn_label;
    if (c._btn_id) s._btns._id = *c._btn_id;

    s._msg._textfield._label = upper(s._msg._textfield._label);
    if (s._btn._idle._textfield._label) s._btn._idle._textfield._label = upper(*s._btn._idle._textfield._label);
    for (auto& label : s._btns._label)
        if (label) label = upper(*label);
    return s;
}

}  // namespace korvel
