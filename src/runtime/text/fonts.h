#pragma once
// The game's fonts by their game names (font_main, secondary_font, ...), read
// from the fonts shipped in the assets. A name without a font is reported once
// and drawn in a plain fallback family.

#include <QString>

namespace korvel {

// The font family that draws the game font `name`.
QString font_family(const QString& name);

// The family used when a game font is missing.
inline const QString fallback_font_family = QStringLiteral("DejaVu Sans");

}  // namespace korvel
