#pragma once
// The looks of the main menu's buttons: the large wooden mode buttons of the
// root and play pages, and the dark tiles of the bottom bar.

#include "studio/_components/_button_regular.h"

namespace korvel::front {

// A large rounded button with a brass icon and its title side by side.
button_specs mode_button(const QString& button_id, const QString& icon, const QString& title, const QString& layout,
                         double height);
// A dark tile with its icon in the middle and a small label under it.
button_specs tile_button(const QString& button_id, const QString& icon, const QString& label);
// A plain text button of the front screens.
button_specs text_button(const QString& button_id, const QString& caption, double width, double height);

}  // namespace korvel::front
