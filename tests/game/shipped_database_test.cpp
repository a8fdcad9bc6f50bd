// The start-up services on the database that the game ships, when the build
// has made it: settings chosen in one run are in force in the next.

#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_main_sounds.h"

#include "runtime/core/platform.h"
#include "runtime/storage/file_system.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "support/recording_sounds.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

QString shipped_database() {
    const QString dir = qEnvironmentVariable("KORVEL_APP_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath("korvel.db");
}

testing::recording_sounds& start(application& app) {
    auto fake = std::make_unique<testing::recording_sounds>();
    auto& sounds = *fake;
    app.platform().sound = std::move(fake);
    _db_manager::getInstance()._db_init();
    EXPECT_TRUE(_db_manager::getInstance()._db_connect().ok);
    _main_sounds::getInstance().init();
    _main_sounds::getInstance()._play_background_music();
    _main_setup::getInstance();
    return sounds;
}

TEST(ShippedDatabase, SpanishAndSilenceSurviveARestart) {
    if (!QFile::exists(shipped_database())) GTEST_SKIP() << "the build has not made korvel.db yet";
    QTemporaryDir storage;
    application_options options;
    options.app_dir = QFileInfo(shipped_database()).absolutePath();
    options.storage_dir = storage.path();
    {
        application app(options);
        start(app);
        EXPECT_EQ(_main_setup::getInstance()._language(), 1) << "the game ships in English";
        EXPECT_EQ(_language::_get_text("#_YES"), "Yes");
        _main_setup::getInstance()._language(2);
        _main_setup::getInstance()._sound("#_NO");
    }
    application app(options);
    auto& sounds = start(app);
    EXPECT_EQ(_language::_get_text("#_YES"), QString::fromUtf8("Sí"));
    EXPECT_FALSE(_language::_get_text("#_NO_INTERNET").isEmpty());
    EXPECT_EQ(sounds.master_volume(), 0);
    _main_sounds::getInstance()._force_mute();
    _main_sounds::getInstance()._unforce_mute();
    EXPECT_EQ(sounds.master_volume(), 0);
    EXPECT_TRUE(app.missing().isEmpty()) << app.missing().join(", ").toStdString();
    EXPECT_TRUE(QFile::exists(storage.filePath("korvel.db")));
}

}  // namespace
}  // namespace korvel
