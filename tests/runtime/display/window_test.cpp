// A real window under an X server takes real clicks and keys. Runs only when
// KORVEL_WINDOW_TEST is set, with QT_QPA_PLATFORM=xcb under Xvfb:
//   xvfb-run env QT_QPA_PLATFORM=xcb KORVEL_WINDOW_TEST=1 build/tests/runtime_tests --gtest_filter='Window.*'

#include "runtime/display/window.h"
#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

namespace korvel {
namespace {

// A stage covered in one blue, for the window to show.
shape* blue_pad(application& app) {
    auto* pad = app.stage().add<shape>();
    pad->fill(0x3FA7FF);
    pad->draw_rect(0, 0, 480, 800);
    return pad;
}

// Shows `w` and waits, up to five seconds, until the X server exposes it.
QWindow* shown_window(window& w) {
    w.show();
    QWindow* qw = QGuiApplication::topLevelWindows().value(0);
    QElapsedTimer waited;
    waited.start();
    while (qw && !qw->isExposed() && waited.elapsed() < 5000) QGuiApplication::processEvents(QEventLoop::AllEvents, 50);
    return qw;
}

TEST(Window, TakesRealClicksAndKeys) {
    if (!qEnvironmentVariableIsSet("KORVEL_WINDOW_TEST")) GTEST_SKIP() << "needs an X server";
    application app;
    auto* pad = blue_pad(app);
    int clicks = 0, backs = 0;
    QString typed;
    pad->on(pointer_events::CLICK, pad, [&](event&) { ++clicks; });
    app.stage().on(key_events::DOWN, &app.stage(), [&](event& e) {
        auto& k = static_cast<key_event&>(e);
        if (k.which() == key::back) ++backs;
        typed += k.text();
    });
    window w(app);
    QWindow* qw = shown_window(w);
    ASSERT_NE(qw, nullptr);
    QElapsedTimer waited;
    waited.start();
    const QPoint centre = qw->mapToGlobal(QPoint(qw->width() / 2, qw->height() / 2));
    QProcess input;
    input.start("python3", {QStringLiteral(KORVEL_TESTS_DIR "/runtime/display/x_input.py"), QString::number(centre.x()),
                            QString::number(centre.y()), "a", "b", "Escape"});
    waited.restart();
    while ((input.state() != QProcess::NotRunning || backs == 0) && waited.elapsed() < 8000)
        QGuiApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(input.exitCode(), 0) << input.readAllStandardError().toStdString();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(backs, 1);
    EXPECT_GT(w.frames_painted(), 0);
    EXPECT_GT(app.time().now(), 0) << "the real clock drove the game";

    // A window of another shape shows the whole stage, scaled to fit and centred.
    qw->resize(700, 500);
    waited.restart();
    while (waited.elapsed() < 500) QGuiApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage shown = qw->screen()->grabWindow(qw->winId()).toImage();
    if (qEnvironmentVariableIsSet("KORVEL_SHEET")) shown.save(qEnvironmentVariable("KORVEL_SHEET") + "-window.png");
    ASSERT_EQ(shown.width(), 700);
    EXPECT_EQ(shown.pixel(350, 250) & 0xFFFFFF, 0x3FA7FFu) << "the stage in the middle";
    EXPECT_EQ(shown.pixel(20, 250) & 0xFFFFFF, 0x000000u) << "bars at the sides";

    w.close();
}

// A look that changes on the game's clock alone, with no input and no expose,
// reaches the window's pixels.
TEST(Window, ShowsWhatChangesWithoutInput) {
    if (!qEnvironmentVariableIsSet("KORVEL_WINDOW_TEST")) GTEST_SKIP() << "needs an X server";
    application app;
    auto* pad = blue_pad(app);
    window w(app);
    QWindow* qw = shown_window(w);
    ASSERT_NE(qw, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500) QGuiApplication::processEvents(QEventLoop::AllEvents, 20);
    const int before = w.frames_painted();
    app.time().after(pad, 100, [pad] {
        pad->clear();
        pad->fill(0xFF7F00);
        pad->draw_rect(0, 0, 480, 800);
    });
    waited.restart();
    while (waited.elapsed() < 800) QGuiApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(w.frames_painted(), before);
    const QImage shown = qw->screen()->grabWindow(qw->winId()).toImage();
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFF, 0xFF7F00u);
    w.close();
}

}  // namespace
}  // namespace korvel
