#pragma once
// Fonts, text layout and windows need Qt's GUI application object. Tests and
// tools that never made one get one here, on the first need.

namespace korvel {

void ensure_gui();

}  // namespace korvel
