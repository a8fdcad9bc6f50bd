#pragma once
// The words of the game screen and its bars: the text ids they show and the
// commands, states and names they exchange. They sit apart from the shared
// vocabulary so that a typo does not compile.

#include "studio/_vocabulary.h"

namespace korvel::gv {

// Slide-in bar types.
KORVEL_WORD(TOP)
KORVEL_WORD(BOTTOM)
// Sections of a press, as the menu-closing step reads them.
KORVEL_WORD(SLIDE_BAR)
KORVEL_WORD(RECIPIENTS)
// Texts.
KORVEL_WORD(SOUND)
KORVEL_WORD(PAUSE)
KORVEL_WORD(BTN_HELP)
KORVEL_WORD(EXIT)
KORVEL_WORD(RESUME)
KORVEL_WORD(RESTART)
KORVEL_WORD(BTN_OK)
KORVEL_WORD(OK)
KORVEL_WORD(ALERT_SAVED)
KORVEL_WORD(SHARE_MESSAGE_1)
KORVEL_WORD(SHARE_MESSAGE_2)
KORVEL_WORD(RECIPES)
KORVEL_WORD(SPEED_RACK)
KORVEL_WORD(EDITOR)
KORVEL_WORD(REPORTS)
KORVEL_WORD(RECIPE_BOOK)
KORVEL_WORD(LAST_RECIPE_REPORT)
KORVEL_WORD(MY_RECIPES)
KORVEL_WORD(RECIPE_EDITOR)
KORVEL_WORD(H2H_WAIT)
KORVEL_WORD(H2H_WAITING_FOR_OPPONENT)
KORVEL_WORD(H2H_OPPONENT_FINISHED)
KORVEL_WORD(H2H_YOU_WIN)
KORVEL_WORD(H2H_YOU_LOOSE)
KORVEL_WORD(H2H_YOU_TIE)
KORVEL_WORD(H2H_PLAY_AGAIN)
KORVEL_WORD(H2H_OPPONENT_QUIT)
// Head-to-head message actions.
KORVEL_WORD(H2H_SCOOPING_ICE)
KORVEL_WORD(H2H_POURING)
KORVEL_WORD(H2H_MUDDLING)
KORVEL_WORD(H2H_SHAKING)
KORVEL_WORD(H2H_STIRRING)
KORVEL_WORD(H2H_DELIVERING)
KORVEL_WORD(LOCAL)
KORVEL_WORD(OPPONENT)
KORVEL_WORD(TOPBAR)
KORVEL_WORD(REVERSE)
KORVEL_WORD(PRIORITY)
KORVEL_WORD(SET_RECIPE_LEVEL)
KORVEL_WORD(GENERIC_SHARE)
KORVEL_WORD(REGULAR_POST)
// Score animation steps.
KORVEL_WORD(TIPS)
KORVEL_WORD(PERFECT_DRINK)

// The child names by which the views find what they host.
inline const QString ANIM_SCORE = QStringLiteral("anim_score");
inline const QString HOLDER_RECIPE_BOOK = QStringLiteral("onHolder_recipe_book");
inline const QString HOLDER_LAST_REPORT = QStringLiteral("onHolder_last_report");
inline const QString HOLDER_RECIPE_EDITOR = QStringLiteral("onHolder_recipe_editor");
// The shape of the empty hand, a type without a view of its own.
inline const QString DUMMY = QStringLiteral("dummy");

}  // namespace korvel::gv
