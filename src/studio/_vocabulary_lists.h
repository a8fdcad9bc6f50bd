#pragma once
// Words of the lists, pickers, dialogs and game popups, beside the shared
// vocabulary (see _vocabulary.h).

#include "studio/_vocabulary.h"

namespace korvel {

namespace id {
// Scroll directions, styles and where a drag is caught.
KORVEL_WORD(H)
KORVEL_WORD(V)
KORVEL_WORD(RUN_FREE)
KORVEL_WORD(OVER_OBJECT)
KORVEL_WORD(MIXTO)
KORVEL_WORD(PICKUP_CENTER)
KORVEL_WORD(ON_SCREEN_RIGHT)

// Modes of application list rows.
KORVEL_WORD(ROOM_USER_LIST)
KORVEL_WORD(INVITATIONS_LIST)

// Buttons and answers of dialogs.
KORVEL_WORD(MAIN_BTN)
KORVEL_WORD(OK)
KORVEL_WORD(CANCEL)

// Animations of dialogs and popups.
KORVEL_WORD(ZOOM_OUT)

// Share posts and where the perfect-drink display shows.
KORVEL_WORD(GENERIC_SHARE)
KORVEL_WORD(REGULAR_POST)
KORVEL_WORD(POPUP)
}  // namespace id

namespace text {
KORVEL_WORD(ROUND)
KORVEL_WORD(LEVEL)
KORVEL_WORD(ROUND_COMPLETE)
KORVEL_WORD(RECIPE_NAME)
KORVEL_WORD(SCORE)
KORVEL_WORD(TIPS)
KORVEL_WORD(LEVEL_COMPLETE)
}  // namespace text

}  // namespace korvel
