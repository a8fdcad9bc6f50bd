#pragma once
// The payload of a gesture detector's ON_UPDATE: the state it reports. In the
// recipe manager the tools manager hands a tool the picked amount in the same
// record, with the state that the tool's detector would have reported.

#include <QString>

namespace korvel {

struct detector_report {
    QString _state;
    double _action_time = 0;
    double _action_counter = 0;
};

}  // namespace korvel
