#pragma once
// The language and the measure unit that every text and amount follows. The
// settings service owns them (it reads and stores them as settings rows); the
// texts and the unit texts of the studio layer read them here, so that they
// need nothing above this layer. One record per application.

#include "studio/_vocabulary.h"

#include <QString>

namespace korvel {

struct _locale {
    // 1 English, 2 Spanish.
    int language = 1;
    // id::OZ or id::ML; any other value reads as millilitres.
    QString measure_unit = id::OZ;

    // The record of the running application.
    static _locale& current();
};

}  // namespace korvel
