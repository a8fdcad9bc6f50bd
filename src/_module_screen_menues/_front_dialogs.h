#pragma once
// The notices of the front screens: the default dialog with one "OK" button,
// and the refusal of a part of the game that the guest, or a device off line,
// cannot use.

#include "_module_general/_ui_componets/_message_box_default.h"

#include <optional>

namespace korvel::front {

struct notice_specs {
    // A taller panel than the dialog's own, and where its text starts.
    std::optional<double> panel_height{};
    std::optional<QString> text_top{};
    // No button at all: a notice that its opener closes.
    bool without_button = false;
};

// Opens the dialog with the text (upper-cased by the dialog) and one button
// "OK" of id "#_OK", or none.
_message_box_default* open_notice(const QString& text, const notice_specs& specs = {});

}  // namespace korvel::front
