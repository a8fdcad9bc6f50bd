#pragma once
// The words of the in-game feedback widgets: clock templates and placements,
// tab states, display placements and the updates that the score animation
// reports to its owner.

#include "studio/_vocabulary.h"

namespace korvel::hud {

// Clock: counts up or down, text centred or from its top-left corner.
KORVEL_WORD(REGULAR)
KORVEL_WORD(REVERSE)
inline const QString center = QStringLiteral("#_center");
inline const QString left = QStringLiteral("#_left");

// The band across the bar screen in which the hint and errors tabs slide open:
// its top as a share of the screen height, and its height in design pixels.
inline const QString tab_band_top = QStringLiteral("15%");
inline constexpr double tab_band_height = 50;

// Tab states.
KORVEL_WORD(OPEN)
KORVEL_WORD(CLOSE)
KORVEL_WORD(ONHELP)

// Where the perfect-drink display stands.
KORVEL_WORD(TOPBAR)
KORVEL_WORD(POPUP)

// Whose tips a display shows in head-to-head.
KORVEL_WORD(LOCAL)
KORVEL_WORD(OPPONENT)

// What the score animation tells its owner to refresh.
KORVEL_WORD(PERFECT_DRINK)
KORVEL_WORD(TIPS)

// The flair move that the simulation reports.
KORVEL_WORD(FLIP)

}  // namespace korvel::hud

namespace korvel::hud_text {
KORVEL_WORD(PERFECT)
KORVEL_WORD(WELLDONE)
KORVEL_WORD(TASTY)
KORVEL_WORD(COULDBEBETTER)
KORVEL_WORD(NEEDSWORK)
KORVEL_WORD(YOUSCREWED)
KORVEL_WORD(MOREINCORRECTLY)
KORVEL_WORD(WAYTOGOSPEEDY)
KORVEL_WORD(SPEEDUPGRANDMA)
KORVEL_WORD(NEXT_INGREDIENT_HELP)
KORVEL_WORD(NEXT_INGREDIENT_HELP_NO_DHP)
KORVEL_WORD(NEXT_INGREDIENT_HELP_NO_MORE)
KORVEL_WORD(NEXT_INGREDIENT_HELP_FIRST_TIME)
KORVEL_WORD(YES)
KORVEL_WORD(NO)
}  // namespace korvel::hud_text
