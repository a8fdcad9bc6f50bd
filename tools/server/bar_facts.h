#pragma once
// The did-you-know feed: short, true facts about drinks and bar craft, the
// same dozen in English and in Spanish.
#include <QStringList>

namespace korvel::server {

// The facts in Spanish for "es", else in English.
QStringList bar_facts(const QString& lang);

}  // namespace korvel::server
