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
