// Korvel: makes the application, its window and the shell, and runs until
// the window closes or the game asks to leave.

#include "_korvel.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/life_cycle.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage.h"
#include "runtime/display/window.h"

#include <QDir>
#include <QStandardPaths>
#include <random>

namespace {

// The player's saves go to the user's data folder, unless KORVEL_STORAGE_DIR
// names another (a second player on the same machine): the runtime reads that
// one when it is given no folder.
QString storage_folder() {
    if (qEnvironmentVariableIsSet("KORVEL_STORAGE_DIR")) return {};
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("korvel"));
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

int main() {
    korvel::ensure_gui();
    korvel::application app({.seed = std::random_device{}(), .storage_dir = storage_folder()});
    korvel::window window(app);
    app.stage().add<korvel::_korvel>();
    korvel::object quit_owner;
    app.platform().life->on(korvel::app_events::EXIT_REQUESTED, &quit_owner,
                            [&window](korvel::event&) { window.close(); });
    return window.run();
}
