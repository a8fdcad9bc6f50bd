#include "play/game_hooks_factory.h"

namespace korvel::play {

std::unique_ptr<game_hooks> make_game_hooks(const driver_options&) { return nullptr; }

}  // namespace korvel::play
