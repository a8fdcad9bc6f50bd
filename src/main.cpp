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
#include <cstdlib>
#include <random>

namespace {

// Where the player's saves live: KORVEL_STORAGE_DIR when it is set (a second
// player on the same machine gives their own), else the user's data folder.
QString storage_folder() {
    if (const char* env = std::getenv("KORVEL_STORAGE_DIR"); env && *env)
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("korvel"));
}

}  // namespace

int main() {
    korvel::ensure_gui();
    const QString storage = storage_folder();
    QDir().mkpath(storage);
    korvel::application app({.seed = std::random_device{}(), .storage_dir = storage});
    korvel::window window(app);
    app.stage().add<korvel::_korvel>();
    korvel::object quit_owner;
    app.platform().life->on(korvel::app_events::EXIT_REQUESTED, &quit_owner,
                            [&window](korvel::event&) { window.close(); });
    return window.run();
}
