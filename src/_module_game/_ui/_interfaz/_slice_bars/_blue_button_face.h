#pragma once
// The blue gradient face of the bar panels' action buttons: the editor's SAVE
// and level buttons, the step priorities, the book's PRACTISE and the
// demonstration's CLOSE.

#include "studio/_components/_label_regular.h"
#include "studio/_vocabulary.h"

namespace korvel {

inline rectangle_patch blue_button_face(double width, double height, double line_stroke = 2) {
    return {._width = width,
            ._height = height,
            ._line_stroke = line_stroke,
            ._line_color = 0x379BF1,
            ._line_alpha = 1,
            ._start_color = 0x379BF1,
            ._end_color = 0x1668AC,
            ._radius = {5, 5, 5, 5},
            ._type = id::GRADIENT};
}

}  // namespace korvel
