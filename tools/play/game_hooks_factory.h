#pragma once
// The game side of the driver: the shell on the driver's stage, its routes,
// and the game's own commands.

#include "play/driver.h"

#include <memory>

namespace korvel::play {

std::unique_ptr<game_hooks> make_game_hooks(const driver_options& options);

}  // namespace korvel::play
