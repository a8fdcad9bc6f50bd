#pragma once
// A running shell on a small shipped database, with a recording sound
// manager, on a stage of the size the test chooses; and a screen that
// records what the shell asks of it.

#include "_korvel.h"
#include "runtime/core/platform.h"
#include "runtime/display/stage.h"
#include "runtime/storage/database.h"
#include "support/recording_sounds.h"
#include "support/test_database.h"

#include <memory>

namespace korvel::testing {

// The texts of the exit question, beside the small database's own.
inline void add_shell_texts(const game_folder& folder) {
    auto db = database::open(folder.shipped(), {});
    db.execute_script(
        QStringLiteral("INSERT INTO _language_text VALUES (1, '#_EXITAPPLICATION', 'Closing the bar for tonight?'),"
                       " (2, '#_EXITAPPLICATION', 'Cerramos el bar?'), (1, '#_NO', 'No'), (2, '#_NO', 'No');"));
}

// A screen that counts its builds and can raise the four requests.
class probe_screen : public _screen_holder {
public:
    explicit probe_screen(QString page = {}) : page_(std::move(page)) {}
    QString actual_screen() const override { return page_; }
    QString page_;
};

struct running_shell {
    game_folder folder;
    std::unique_ptr<application> app;
    recording_sounds* sounds = nullptr;
    _korvel* shell = nullptr;

    explicit running_shell(int width = 480, int height = 800, QString version = "WIN 2.0") {
        add_shell_texts(folder);
        auto options = folder.options(std::move(version));
        options.stage_width = width;
        options.stage_height = height;
        app = std::make_unique<application>(options);
        auto fake = std::make_unique<recording_sounds>();
        sounds = fake.get();
        app->platform().sound = std::move(fake);
    }
    // Makes the shell and puts it on the stage, as the game's main does.
    _korvel& start() {
        shell = app->stage().add<_korvel>();
        return *shell;
    }
    stage& st() { return app->stage(); }
    void wait(double ms) { app->time().advance(ms); }
    // Presses and releases at the centre of a node, as a finger would.
    void tap(const node& n) {
        const rect r = n.bounds_in(nullptr);
        const point p{r.x + r.width / 2, r.y + r.height / 2};
        st().pointer_down(p);
        st().pointer_up(p);
    }
};

}  // namespace korvel::testing
