#pragma once
// The whole game on the shipped database and art, started as the game's
// main starts it, on a stage of the size the test chooses, with recorded
// sounds and links. Its storage is a fresh folder, or a given one to play a
// second run on the same device.

#include "_korvel.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/net/system_links.h"
#include "runtime/text/text_field.h"
#include "support/recording_sounds.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace korvel::testing {

inline QString app_folder() {
    const QByteArray dir = qgetenv("KORVEL_APP_DIR");
    return dir.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(dir);
}

struct front_game {
    std::shared_ptr<QTemporaryDir> storage;
    std::unique_ptr<application> app;
    recording_sounds* sounds = nullptr;
    recorded_links* links = nullptr;
    _korvel* shell = nullptr;

    // `app_dir` is the application folder with the database and the assets.
    explicit front_game(int width = 480, int height = 800, std::shared_ptr<QTemporaryDir> keep = {},
                        QString version = QStringLiteral("WIN 2.0"), QString app_dir = app_folder())
        : storage(keep ? std::move(keep) : std::make_shared<QTemporaryDir>()) {
        application_options o;
        o.app_dir = std::move(app_dir);
        o.storage_dir = storage->path();
        o.stage_width = width;
        o.stage_height = height;
        o.version = std::move(version);
        app = std::make_unique<application>(o);
        auto fake = std::make_unique<recording_sounds>();
        sounds = fake.get();
        app->platform().sound = std::move(fake);
        auto recorded = std::make_unique<recorded_links>();
        links = recorded.get();
        app->platform().links = std::move(recorded);
    }
    ~front_game() {
        if (shell) shell->destroy();
        shell = nullptr;
        // Dialogs still open leave with the stage while the application still stands.
        app->stage().remove_children();
        app->time().advance(20);
        app.reset();
    }
    _korvel& start() {
        shell = app->stage().add<_korvel>();
        return *shell;
    }
    stage& st() { return app->stage(); }
    void wait(double ms) { app->time().advance(ms); }
    _screen_holder* screen() const { return shell->screen(); }
    template <class T>
    T* screen_as() const {
        return dynamic_cast<T*>(shell->screen());
    }
    void press(point p) {
        st().pointer_down(p);
        wait(20);
        st().pointer_up(p);
        wait(20);
    }
    // A press at the centre of the node's visible part, as a finger would.
    void tap(const node& n) {
        const rect r = n.bounds_in(nullptr);
        press({r.x + r.width / 2, r.y + r.height / 2});
    }
    bool back_key() {
        key_event e(key_events::DOWN, key::back);
        st().dispatch(e);
        return e.propagation_stopped();
    }
    // The topmost visible text field whose text equals `text`, ignoring case.
    node* text_node(const QString& text) const {
        node* found = nullptr;
        const std::function<void(node&)> visit = [&](node& n) {
            if (!n.visible()) return;
            if (auto* tf = dynamic_cast<text_field*>(&n))
                if (tf->text().compare(text, Qt::CaseInsensitive) == 0) found = &n;
            for (int i = 0; i < n.child_count(); ++i) visit(*n.child_at(i));
        };
        visit(const_cast<stage&>(app->stage()));
        return found;
    }
    void shot(const QString& file) { render_stage(st(), st().stage_width(), st().stage_height()).save(file); }
};

}  // namespace korvel::testing
