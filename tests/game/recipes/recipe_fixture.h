#pragma once
// The recipe panels on a bare stage over a working copy of the shipped
// database, on the virtual clock: a panel is put on the stage alone and
// pressed, typed at and scrolled as a player would.

#include "_config.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "studio/_db_manager.h"
#include "studio/_graphics.h"
#include "studio/_locale.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace korvel::testing {

inline QString shipped_korvel_db() {
    const QByteArray dir = qgetenv("KORVEL_APP_DIR");
    return QDir(dir.isEmpty() ? QString(".") : QString::fromLocal8Bit(dir)).filePath("korvel.db");
}

struct recipe_stage {
    QTemporaryDir dir;
    std::unique_ptr<application> app;

    explicit recipe_stage(int width = 480, int height = 800, const QString& mode = id::PRACTICE,
                          const QString& os = id::WIN) {
        application_options o;
        o.app_dir = QFileInfo(shipped_korvel_db()).absolutePath();
        o.storage_dir = dir.filePath("storage");
        o.stage_width = width;
        o.stage_height = height;
        app = std::make_unique<application>(o);
        _screen_size::current() = {width, height};
        auto& db = _db_manager::getInstance();
        db._db_init();
        EXPECT_TRUE(db._db_connect().ok);
        _main_setup::getInstance().load_config();
        _main_setup::getInstance()._game_mode(mode);
        _config::_OS(os);
    }
    ~recipe_stage() { app.reset(); }

    // Writes the stage as a picture, for a person to look at.
    bitmap shot() { return draw_to_bitmap(st()); }

    stage& st() { return app->stage(); }
    void language(int l) { _main_setup::getInstance()._language(l); }
    void unit(const QString& u) { _main_setup::getInstance()._measure_unit(u); }
    void wait(double ms) { app->time().advance(ms); }
    point centre_of(const node& n) const {
        const rect b = n.bounds_in(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A finger that goes down on the node and lifts at once.
    void press(const node& n) {
        const point p = centre_of(n);
        st().pointer_down(p);
        st().pointer_up(p);
    }
    void tap(const node& n) {
        const point p = centre_of(n);
        st().pointer_down(p);
        wait(50);
        st().pointer_up(p);
        wait(20);
    }
    std::int64_t count(const QString& sql, const std::vector<sql_value>& values = {}) {
        return _db_manager::getInstance().take(sql, values)[0][0].to_int();
    }
};

}  // namespace korvel::testing
