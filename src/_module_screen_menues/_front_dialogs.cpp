#include "_module_screen_menues/_front_dialogs.h"

#include "_module_screen_menues/_front_words.h"

namespace korvel::front {

_message_box_default* open_notice(const QString& text, const notice_specs& specs) {
    _dialog_specs d{._label = text};
    if (specs.without_button) {
        d._btn_label = dialog_entries{};
        d._btn_id = dialog_entries{};
    } else {
        d._btn_label = dialog_entries{QStringLiteral("OK")};
        d._btn_id = dialog_entries{id::OK};
    }
    if (specs.panel_height) d._alert_bg._height = *specs.panel_height;
    if (specs.text_top) d._msg._y_pos = _position_specs{._px = *specs.text_top, ._bound = id::from_T};
    return _message_box_default::open(d);
}

}  // namespace korvel::front
