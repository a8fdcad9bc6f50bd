#include "runtime/display/gui.h"

#include <QGuiApplication>

namespace korvel {

void ensure_gui() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "korvel";
    static char* argv[] = {name, nullptr};
    // Kept for the life of the process; Qt expects it to outlive every font and window.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace korvel

// Fontconfig and D-Bus (under a desktop session) keep their caches until the
// process ends; the leak checker of a sanitizer build is told so instead of
// failing every test that draws text or opens a window.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
