#include "studio/_locale.h"

#include "runtime/core/application.h"

namespace korvel {

_locale& _locale::current() { return application::current().single<_locale>(); }

}  // namespace korvel
