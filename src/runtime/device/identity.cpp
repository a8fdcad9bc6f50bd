#include "runtime/device/identity.h"

namespace korvel {

application_options as_device(device_kind kind, application_options base) {
    switch (kind) {
        case device_kind::desktop:
            base.version = "WIN 2.0", base.manufacturer = "Desktop";
            break;
        case device_kind::android:
            base.version = "AND 2.0", base.manufacturer = "Android";
            break;
        case device_kind::ios:
            base.version = "IOS 2.0", base.manufacturer = "Apple iOS";
            break;
    }
    return base;
}

QString runtime_version() { return application::current().options().version; }
QString runtime_manufacturer() { return application::current().options().manufacturer; }

}  // namespace korvel
