#pragma once
// The words of the head-to-head lobby: the actions its rows report and the
// texts it looks up.

#include "studio/_vocabulary.h"

namespace korvel {

namespace h2h {
// What a lobby row's button asks for.
KORVEL_WORD(INVITE)
KORVEL_WORD(ACCEPT)
KORVEL_WORD(REJECT)
}  // namespace h2h

namespace h2h_text {
KORVEL_WORD(H2H_AVAILABLE_PLAYERS)
KORVEL_WORD(H2H_RECEIVED_INVITATIONS)
KORVEL_WORD(H2H_NO_USERS)
KORVEL_WORD(H2H_NO_INVITATIONS)
KORVEL_WORD(H2H_INVITE)
KORVEL_WORD(H2H_CONNECTIN_SERVER)
KORVEL_WORD(H2H_CONECTED)
KORVEL_WORD(H2H_INVITACION_ACEPTED)
KORVEL_WORD(H2H_REJECTS_INVITATION)
}  // namespace h2h_text

}  // namespace korvel
