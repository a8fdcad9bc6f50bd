#pragma once
// The game side of the driver: the shell and the game's own commands. Until
// the game links in, the driver runs a bare stage.

#include "play/driver.h"

#include <memory>

namespace korvel::play {

std::unique_ptr<game_hooks> make_game_hooks(const driver_options& options);

}  // namespace korvel::play
