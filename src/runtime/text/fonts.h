#pragma once
// The game's fonts by their game names (font_main, secondary_font, ...), read
// from the fonts shipped in the assets. A name without a font is reported once
// and drawn in a plain fallback family.

#include <QString>

namespace korvel {

// How to ask the system for a game font: several game fonts may share a
// family and differ in weight or slant.
struct font_face {
    QString family;
    int weight = 400;  // 100 (thin) to 900 (black)
    bool italic = false;
};

// The face that draws the game font `name`.
font_face game_font(const QString& name);
// Its family alone.
inline QString font_family(const QString& name) { return game_font(name).family; }

// The family used when a game font is missing.
inline const QString fallback_font_family = QStringLiteral("DejaVu Sans");

}  // namespace korvel
