// Korvel: makes the application, its window and the shell, and runs until
// the window closes or the game asks to leave.

#include "_korvel.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/life_cycle.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage.h"
#include "runtime/display/window.h"

int main() {
    korvel::ensure_gui();
    korvel::application app;
    korvel::window window(app);
    app.stage().add<korvel::_korvel>();
    korvel::object quit_owner;
    app.platform().life->on(korvel::app_events::EXIT_REQUESTED, &quit_owner,
                            [&window](korvel::event&) { window.close(); });
    return window.run();
}
