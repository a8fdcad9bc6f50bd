#pragma once
// The owner of the front screens' steps that outlive their screen: the
// splash's hand-over, which loads the signed-in user even after the back key
// has replaced the splash, and a speed-rack save asked for just before
// leaving. The stage lives as long as the game and ends before everything
// these steps touch.

#include "runtime/core/application.h"
#include "runtime/display/stage.h"

namespace korvel::front {

inline object& lasting_owner() { return application::current().stage(); }

}  // namespace korvel::front
