#pragma once
// The owner of the front screens' steps that outlive their screen: the
// splash's hand-over, which loads the signed-in user even after the back key
// has replaced the splash, and a speed-rack save asked for just before
// leaving. It lives as long as the application.

#include "runtime/core/application.h"
#include "runtime/core/object.h"

namespace korvel {

class _front_keeper : public object {
public:
    static _front_keeper& current() { return application::current().single<_front_keeper>(); }
};

}  // namespace korvel
