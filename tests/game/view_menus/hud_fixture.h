#pragma once
// A game on the virtual clock with the built assets and the shipped database,
// on which one in-game widget at a time is put on the stage and touched as a
// finger would: presses and releases go through the stage's hit test.

#include "_module_game/_ai/_game_stats.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/picture.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "studio/_db_manager.h"
#include "studio/_graphics.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace korvel::testing {

inline QString built_app_dir() {
    const QByteArray dir = qgetenv("KORVEL_APP_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

struct hud_fixture : ::testing::Test {
    QTemporaryDir storage;
    std::unique_ptr<application> app;

    explicit hud_fixture(int w = 480, int h = 800) { start(w, h); }

    void start(int w, int h) {
        app.reset();
        application_options o;
        o.app_dir = built_app_dir();
        o.storage_dir = storage.filePath("storage");
        o.stage_width = w;
        o.stage_height = h;
        app = std::make_unique<application>(o);
        screen(w, h);
        auto& db = _db_manager::getInstance();
        db._db_init();
        EXPECT_TRUE(db._db_connect().ok);
        _main_setup::getInstance();
    }
    int width = 480, height = 800;
    void screen(int w, int h) {
        width = w, height = h;
        app->stage().resize(w, h);
        _screen_size::current() = {w, h};
    }
    stage& st() { return app->stage(); }
    template <class T, class... Args>
    T* put(Args&&... args) {
        return st().add<T>(std::forward<Args>(args)...);
    }
    void frame() { app->time().advance(1000.0 / 60); }
    void wait(double ms) { app->time().advance(ms); }
    static point centre_of(const node& n) {
        const rect b = n.bounds_in(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(point p, double hold_ms = 50) {
        st().pointer_down(p);
        wait(hold_ms);
        st().pointer_up(p);
    }
    void tap(const node& n, double hold_ms = 50) { tap(centre_of(n), hold_ms); }
    // The visible node that a press at the point reaches.
    node* under(point p) { return st().hit_test(p); }
    // A bar picture behind everything, as the game screen has, for a look.
    node* backdrop(const QString& file = QStringLiteral("_assets/_images/_ui/1_level.jpg")) {
        auto made = make<picture>(file);
        picture* p = made.get();
        st().add_child_at(std::move(made), 0);
        wait(50);
        if (p->width() > 0) {
            p->set_width(width);
            p->set_height(height);
        }
        return p;
    }
    // Writes the stage as a picture into $KORVEL_SHOTS, when it is set, for a look.
    void shot(const QString& name) {
        const QString dir = qEnvironmentVariable("KORVEL_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        render_stage(st(), width, height).save(QDir(dir).filePath(name + ".png"));
    }
};

}  // namespace korvel::testing
