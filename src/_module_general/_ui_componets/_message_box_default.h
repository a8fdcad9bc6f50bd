#pragma once
// The game's dialog: every confirmation and notice outside the game popups.
// It fills the dialog's keys with the game's look, lays the caller's options
// over them, upper-cases the texts and shows the dialog at once, on the stage
// above everything. The caller listens on it for ON_MESSAGEBOX_PRESS_BUTTON
// ({_id} of the pressed button, a _dialog_answer); destroy() takes it away
// without an answer (a notice without buttons).
//
//     auto* ask = _message_box_default::open({._label = text, ._btn_label = dialog_entries{yes, no},
//                                            ._btn_id = dialog_entries{id::YES, id::NO}});
//     ask->on(ON_MESSAGEBOX_PRESS_BUTTON, this, &_module_x::on_answer);

#include "studio/_components/_messagebox/_messageBox.h"

#include <optional>

namespace korvel {

// The caller's options; a given group key replaces that key of the game's look.
struct _dialog_specs {
    std::optional<QString> _label{};
    std::optional<dialog_entries> _btn_label{};
    std::optional<dialog_entries> _btn_id{};
    std::optional<QString> _anim_template{};
    std::optional<_position_specs> _popup_x_pos{};
    std::optional<_position_specs> _popup_y_pos{};
    rectangle_patch _main_bg{};
    rectangle_patch _alert_bg{};
    struct message {
        std::optional<_position_specs> _x_pos{};
        std::optional<_position_specs> _y_pos{};
        // Replaces the whole text look (font, size and colour included).
        std::optional<textfield_patch> _textfield{};
    } _msg{};
    struct button {
        std::optional<QString> _id{};
        std::optional<QString> _template{};
        label_look_patch _idle{};
    } _btn{};
};

class _message_box_default : public _components::_messagebox::_messageBox {
public:
    // Shows a dialog on the stage; it belongs to itself and goes when answered or destroyed.
    static _message_box_default* open(const _dialog_specs& specs = {});

    explicit _message_box_default(const _dialog_specs& specs = {});

    // The game's look, before a caller's options.
    static dialog_full_specs defaults();
    // The caller's options over the game's look, texts upper-cased.
    static dialog_full_specs complete(const _dialog_specs& specs);
};

}  // namespace korvel
