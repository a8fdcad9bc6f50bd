#pragma once
// How a stretch of text looks. Sizes are in stage pixels.

#include "runtime/display/geometry.h"

#include <QString>

namespace korvel {

enum class text_align { left, center, right };

// How a text field fits its box to its text: `none` keeps the box; the others
// fit it around the text, keeping the left edge, the centre or the right edge
// in place. A wrapping field keeps its width and fits its height.
enum class auto_size { none, left, center, right };

struct text_format {
    QString font = QStringLiteral("font_main");  // a game font name
    double size = 12;                            // pixel size
    rgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    text_align align = text_align::left;
    double leading = 0;         // extra pixels between lines; negative pulls them together
    double letter_spacing = 0;  // extra pixels between letters
    friend bool operator==(const text_format&, const text_format&) = default;
};

}  // namespace korvel
