#pragma once
// The driver's `h2h` command: what the head-to-head screens show and hold.
// In the lobby, its two lists and notices; in a match, the players, the
// recipes dealt and the tips counted on each side; and how many match starts
// this process has heard. `h2h starts N` first waits until N match starts were
// heard, `h2h delivered N` until N of the opponent's drinks were counted. The game's hooks list it under the name
// "h2h".

#include "play/driver.h"

#include <QJsonObject>
#include <vector>

namespace korvel::play {

QJsonObject h2h_command(const std::vector<script_arg>& args, driver& d);

}  // namespace korvel::play
