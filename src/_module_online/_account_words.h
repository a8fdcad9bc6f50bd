#pragma once
// Words of the account screens (registration, user-name recovery, profile and
// leaderboards) that the rest of the game does not use.

#include "studio/_vocabulary.h"

namespace korvel::account_words {

KORVEL_WORD(LOGIN_NAME)
KORVEL_WORD(LOGIN_REPASSWORD)
KORVEL_WORD(LOGIN_EMAIL)
KORVEL_WORD(LOGIN_COUNTRY)
KORVEL_WORD(LOGIN_CREATE_ACCOUNT)
KORVEL_WORD(LOGIN_GET_USERNAME)
KORVEL_WORD(MISSINGFIELDS)
KORVEL_WORD(INVALIDMAIL)
KORVEL_WORD(EMAIL_SENT)
KORVEL_WORD(SAVED)
KORVEL_WORD(SAVE)
KORVEL_WORD(W)
KORVEL_WORD(T)
KORVEL_WORD(L)

// The board a leaderboard screen shows, and the ids its leaving carries.
KORVEL_WORD(H2H)
KORVEL_WORD(RAKING)
KORVEL_WORD(LOGIN)

}  // namespace korvel::account_words
