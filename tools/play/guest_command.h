#pragma once
// The driver's `guest` command: from a first start, gets to the main menu as
// the guest with the tutorials off. The game's hooks list it among their
// commands under the name "guest".

#include "play/driver.h"

#include <QJsonObject>
#include <vector>

namespace korvel::play {

QJsonObject guest_command(const std::vector<script_arg>& args, driver& d);

}  // namespace korvel::play
