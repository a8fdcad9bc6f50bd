#pragma once
// The driver's `order "RECIPE"` command: enters practice afresh and orders
// that recipe through the recipe book, as a player would: the bar's RECIPES
// button, a search for the name typed and entered, the recipe's tick and the
// practice button. It answers once a glass slot holds the order. The game's
// hooks list it among their commands under the name "order".

#include "play/driver.h"

#include <QJsonObject>
#include <vector>

namespace korvel::play {

QJsonObject order_command(const std::vector<script_arg>& args, driver& d);

}  // namespace korvel::play
