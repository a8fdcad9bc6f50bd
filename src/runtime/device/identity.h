#pragma once
// Who the runtime says it is: its version string ("WIN 2.0" on the desktop;
// "AND ..." on Android, "IOS ..." on iOS) and its manufacturer string. The
// game reads the platform from these; tests and the driver pick a phone's.

#include "runtime/core/application.h"

#include <QString>

namespace korvel {

enum class device_kind { desktop, android, ios };

// `base` with the identity strings of that kind of device.
application_options as_device(device_kind kind, application_options base = {});
// The current application's version and manufacturer strings.
QString runtime_version();
QString runtime_manufacturer();

}  // namespace korvel
