#pragma once
// The game popup of a popup request, by its template: the regular popup for
// id::NONE and for any template that names no popup.

#include "runtime/display/node.h"
#include "studio/_messagebox/_messagebox_request.h"

namespace korvel {

own<node> make_game_popup(const _messagebox_request& request);

}  // namespace korvel
