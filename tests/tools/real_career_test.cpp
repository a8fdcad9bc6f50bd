// A whole career level played in a real window on the real clock: every
// popup answered and every drink made and served by the driver's bartender,
// whose hand here is the X server's pointer and keyboard. Runs only when
// KORVEL_WINDOW_TEST is set, with QT_QPA_PLATFORM=xcb under an X server
// tall enough for the window (it takes minutes of real time):
//   xvfb-run -a -s "-screen 0 1080x1920x24" env QT_QPA_PLATFORM=xcb KORVEL_WINDOW_TEST=1
//   build/tests/tools_tests --gtest_filter='RealClicks.*'

#include "_korvel.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_module_game.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "play/bartender.h"
#include "play/hand.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/display/window.h"
#include "runtime/input/input_events.h"
#include "studio/_vocabulary.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace korvel::play {
namespace {

// Real time that the X server and the window get to deliver one input.
constexpr int delivery_ms = 3000;

// The hand of a player at the window: XTEST presses, moves and releases of
// the pointer, Space held to jolt the device, and the real clock between.
class x_hand : public hand {
public:
    x_hand(application& app, QWindow& window) : app_(app), window_(window) {
        x_.start(QStringLiteral("python3"), {QStringLiteral(KORVEL_TESTS_DIR "/game/view/x_pointer.py")});
        x_.waitForStarted();
        auto keys = [this](bool down) {
            return [this, down](event& e) {
                if (static_cast<key_event&>(e).which() == key::space) space_down_ = down;
            };
        };
        app_.stage().on(key_events::DOWN, &listener_, keys(true));
        app_.stage().on(key_events::UP, &listener_, keys(false));
    }
    ~x_hand() override {
        x_.closeWriteChannel();
        x_.waitForFinished(2000);
    }

    application& app() override { return app_; }
    void press(point p) override {
        send(QStringLiteral("down"), p);
        until([this] { return app_.stage().pointer_held(); }, "a press");
    }
    void move(point p) override {
        send(QStringLiteral("move"), p);
        until([this, p] { return near(app_.stage().pointer(), p); }, "a move");
    }
    void release() override {
        send(QStringLiteral("up"), where_);
        until([this] { return !app_.stage().pointer_held(); }, "a release");
    }
    point where() const override { return where_; }
    void tap(point p) override {
        press(p);
        wait(frame_ms);
        release();
        wait(frame_ms);
    }
    void shake_device(double) override {
        line(QStringLiteral("keydown space"));
        until([this] { return space_down_; }, "Space held");
        jolt_since_ = app_.time().now();
    }
    void hold_device_upright() override {
        line(QStringLiteral("keyup space"));
        until([this] { return !space_down_; }, "Space let go");
        jolt_since_.reset();
    }
    void wait(double ms) override {
        const double end = app_.time().now() + ms;
        while (app_.time().now() < end) {
            QGuiApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (jolt_since_ && app_.time().now() - *jolt_since_ > 1000) {
                jolt_since_.reset();
                if (mid_jolt) mid_jolt();
            }
        }
    }
    // X events come a few milliseconds after they are sent, and readings a
    // frame after they are due: a quarter of a second clears both.
    double reading_margin_ms() const override { return 250; }

    QImage shot() const {
        const QRect at(window_.mapToGlobal(QPoint(0, 0)), window_.size());
        return window_.screen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
    }
    // Called once a second into each jolt, while the tool is at work.
    std::function<void()> mid_jolt;

private:
    static bool near(point a, point b) { return std::abs(a.x - b.x) <= 1.5 && std::abs(a.y - b.y) <= 1.5; }
    QPoint screen_point(point p) const {
        const stage& s = app_.stage();
        const double k =
            std::min(window_.width() / double(s.stage_width()), window_.height() / double(s.stage_height()));
        const double ox = (window_.width() - s.stage_width() * k) / 2,
                     oy = (window_.height() - s.stage_height() * k) / 2;
        return window_.mapToGlobal(QPoint(int(std::lround(ox + p.x * k)), int(std::lround(oy + p.y * k))));
    }
    void send(const QString& what, point p) {
        where_ = p;
        const QPoint g = screen_point(p);
        line(QStringLiteral("%1 %2 %3").arg(what).arg(g.x()).arg(g.y()));
    }
    // One command to the XTEST helper, answered once the server has it.
    void line(const QString& command) {
        x_.write((command + QLatin1Char('\n')).toLatin1());
        x_.waitForBytesWritten(delivery_ms);
        QElapsedTimer t;
        t.start();
        while (!x_.canReadLine() && t.elapsed() < delivery_ms) x_.waitForReadyRead(10);
        if (x_.readLine().trimmed() != "ok") throw cannot(QStringLiteral("the X server did not take ") + command);
    }
    template <class F>
    void until(F&& done, const char* what) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > delivery_ms) throw cannot(QStringLiteral("the window never saw ") + what);
            QGuiApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    application& app_;
    QWindow& window_;
    QProcess x_;
    object listener_;
    point where_;
    bool space_down_ = false;
    std::optional<double> jolt_since_;
};

// The techniques a recipe asks for; a drink with no motion at all is built.
std::set<QString> techniques(const _recipe_info& r) {
    static const std::map<QString, QString> by_action{{bar::STIR, QStringLiteral("stirred")},
                                                      {bar::SHAKE, QStringLiteral("shaken")},
                                                      {bar::MUDDLE, QStringLiteral("muddled")},
                                                      {bar::BLEND, QStringLiteral("blended")}};
    std::set<QString> found;
    for (const auto& s : r._steps)
        if (auto t = by_action.find(s._action); t != by_action.end()) found.insert(t->second);
    if (found.empty()) found.insert(QStringLiteral("built"));
    return found;
}

// The sixth level: its orders draw on every level up to it, so that built,
// stirred, shaken, muddled and blended drinks all come up. Orders are drawn
// at random, and a blender shaking on the real clock draws a varying number
// of times: from this seed the orders before the first blended one hold
// every other technique, whatever the clock does after it.
constexpr int level_played = 6;
constexpr std::uint64_t orders_seed = 4;

TEST(RealClicks, ACareerLevelPlayedByHandInAWindowServesEveryDrinkFull) {
    if (!qEnvironmentVariableIsSet("KORVEL_WINDOW_TEST")) GTEST_SKIP() << "needs an X server";
    const QString app_dir = QString::fromLocal8Bit(qgetenv("KORVEL_APP_DIR"));
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QDir(app_dir).filePath("korvel.db"), dir.filePath("korvel.db")));
    QFile::link(QDir(app_dir).filePath("_assets"), dir.filePath("_assets"));
    application_options o;
    o.app_dir = dir.path();
    o.storage_dir = dir.filePath("storage");
    o.seed = orders_seed;
    application app(o);
    auto* shell = app.stage().add<_korvel>();
    window w(app);
    w.show();
    QWindow* qw = QGuiApplication::topLevelWindows().value(0);
    ASSERT_NE(qw, nullptr);
    x_hand h(app, *qw);
    h.wait(500);

    _main_setup::getInstance()._tutorial_on_start(id::NO);
    _game_stats::getInstance()._carrier_actual_level(level_played);
    _game_stats::getInstance()._carrier_actual_round(1);
    shell->route(id::SHOW_CAREER_MODE);
    h.wait(4000);

    const QString sheet = qEnvironmentVariable("KORVEL_SHEET");
    int popups_seen = 0, jolts = 0;
    h.mid_jolt = [&] {
        if (!sheet.isEmpty() && jolts < 3) h.shot().save(sheet + QStringLiteral("-career-jolt-%1.png").arg(++jolts));
    };
    std::map<QString, int> by_technique;
    const double started = app.time().now();
    career_watch watch;
    watch.popup = [&] {
        if (!sheet.isEmpty()) h.shot().save(sheet + QStringLiteral("-career-popup-%1.png").arg(++popups_seen));
    };
    watch.drink = [&](const _recipe_info& r, const served& s) {
        QStringList how;
        for (const QString& t : techniques(r)) {
            ++by_technique[t];
            how << t;
        }
        std::printf("[ served  ] %s (%s): %d, %.0f s into the level\n", qPrintable(r._name), qPrintable(how.join(", ")),
                    s.result._accuracy, (app.time().now() - started) / 1000);
        std::fflush(stdout);
        EXPECT_EQ(s.result._accuracy, 100) << r._name.toStdString();
    };

    bartender hands(h, *shell);
    career_played played;
    try {
        played = hands.play_career(100, watch);
    } catch (const cannot& why) {
        if (!sheet.isEmpty()) h.shot().save(sheet + QStringLiteral("-career-stopped.png"));
        FAIL() << why.what();
    }
    EXPECT_EQ(played.level, level_played);
    EXPECT_GE(played.popups, 2) << "the level's first popup and its last";
    EXPECT_GT(played.drinks, 0);
    EXPECT_EQ(shell->actual_screen(), id::SHOW_BONUS_ROUND);
    EXPECT_GT(w.frames_painted(), 1000) << "the window paints what changes, for minutes on end";
    for (const char* t : {"built", "stirred", "shaken", "muddled", "blended"})
        EXPECT_GT(by_technique[QString::fromLatin1(t)], 0) << "no " << t << " drink came up";
    w.close();
}

}  // namespace
}  // namespace korvel::play
