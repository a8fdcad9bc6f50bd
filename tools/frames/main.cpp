// korvel-frames: plays scenes of the game in a real window on the real clock
// and prints, as one JSON object, the gaps between the frames it showed while
// each scene moved (a flick through a shelf, a pour, the delivery of a drink),
// and the share of a core that the idle main menu takes. Needs a window
// system tall enough for the window, e.g.
//   xvfb-run -a -s "-screen 0 1080x1920x24" env QT_QPA_PLATFORM=xcb build/korvel-frames
// The game is brought to the bar on the virtual clock first; only the scenes
// run on the real one.

#include "_korvel.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "bench/frame_log.h"
#include "frames/gap_log.h"
#include "frames/real_hand.h"
#include "play/bartender.h"
#include "play/command_line.h"
#include "play/driver.h"
#include "play/game_hooks_factory.h"
#include "play/shelf_moves.h"
#include "runtime/core/application.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage.h"
#include "runtime/display/window.h"

#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <iostream>
#include <map>
#include <stdexcept>

namespace korvel::frames {
namespace {

constexpr int flicks_each_way = 3;
constexpr double flick_rest_ms = 1500;
constexpr double settle_ms = 1200;
constexpr double idle_span_ms = 10000;

[[noreturn]] void give_up(const QString& why) { throw std::runtime_error(why.toStdString()); }

// CPU time so far of each thread of this process, by thread name, in ms.
std::map<QString, double> thread_cpu_ms() {
    std::map<QString, double> out;
    const double tick_ms = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // After the name: state is field 3 of stat; utime and stime are fields 14 and 15.
        if (fields.size() < 13) continue;
        out[QString::fromUtf8(line.mid(open + 1, close - open - 1))] +=
            (fields[11].toDouble() + fields[12].toDouble()) * tick_ms;
    }
    return out;
}

double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class frames_run {
public:
    explicit frames_run(const play::driver_options& options)
        : driver_(options, play::make_game_hooks(options)), hand_(driver_.app()) {}

    QJsonObject run(int width, int height) {
        play("guest");
        play("order \"Screwdriver\"");
        driver_.stop_painting();
        window w(driver_.app(), window_options{.width = width, .height = height});
        w.observe_ticks([this](const tick_report& r) {
            ++ticks_;
            tick_report counted = r;
            counted.shown = r.shown && (!counts_ || counts_());
            log_.tick(counted);
        });
        w.show();
        hand_.wait(settle_ms);

        QJsonObject report;
        play::bartender hands(hand_, shell());
        const int glass = hands.slot_with_order();
        if (glass < 0) give_up(QStringLiteral("no order waits"));
        const auto recipe = hands.ai().recipes()._load_recipe_pblic(hands.slot(glass)->recipe_assigned()->_id);
        if (!recipe) give_up(QStringLiteral("the recipe does not load"));
        hands.follow_tools();
        report["pour"] =
            record([&] { hands.make_drink(*recipe, glass); }, [this] { return driver_.app().stage().pointer_held(); });
        report["score"] = record([&] { hands.serve(glass); });
        hand_.wait(settle_ms);
        _holder_menu_scroll_ui& shelf = play::open_shelf_of(hand_, shell(), QStringLiteral("#_VODKA"));
        _holder_menu_ui* menu = play::bar_ingredients_menu(shell());
        report["shelf"] = record([&] { play::flick_shelf(hand_, *menu, shelf, flicks_each_way, flick_rest_ms); });
        report["idle_menu"] = idle_menu();
        w.close();
        return report;
    }

private:
    void play(const char* line) {
        const auto reply = driver_.run_text(QString::fromLatin1(line));
        if (reply && !reply->value(QStringLiteral("ok")).toBool())
            give_up(QString::fromLatin1(line) + QStringLiteral(": ") +
                    QString::fromUtf8(QJsonDocument(*reply).toJson(QJsonDocument::Compact)));
    }

    _korvel& shell() {
        auto* s = driver_.app().stage().child_as<_korvel>(QStringLiteral("_korvel"));
        if (!s) give_up(QStringLiteral("the game is not running"));
        return *s;
    }

    // The frame gaps while `scene` plays; with `counts`, only while it holds.
    QJsonObject record(const std::function<void()>& scene, std::function<bool()> counts = {}) {
        counts_ = std::move(counts);
        log_.start();
        scene();
        counts_ = nullptr;
        return log_.report();
    }

    // What the settled main menu takes on the real clock: the percent of one
    // core, and the window's ticks a second.
    QJsonObject idle_menu() {
        shell().route(id::SHOW_MAIN_MENU);
        hand_.wait(3 * settle_ms);
        QElapsedTimer wall;
        wall.start();
        const double cpu = process_cpu_ms();
        const auto threads = thread_cpu_ms();
        const int ticks = ticks_;
        hand_.wait(idle_span_ms);
        const double wall_ms = double(wall.nsecsElapsed()) / 1e6;
        QJsonObject by_thread;
        for (const auto& [name, ms] : thread_cpu_ms()) {
            const auto before = threads.find(name);
            const double used = ms - (before == threads.end() ? 0 : before->second);
            if (used > 0) by_thread[name] = bench::rounded(used / wall_ms * 100);
        }
        return {{"cpu_percent", bench::rounded((process_cpu_ms() - cpu) / wall_ms * 100)},
                {"ticks_per_second", bench::rounded((ticks_ - ticks) * 1000 / wall_ms)},
                {"cpu_percent_by_thread", by_thread}};
    }

    play::driver driver_;
    play::real_hand hand_;
    gap_log log_;
    std::function<bool()> counts_;
    int ticks_ = 0;
};

}  // namespace
}  // namespace korvel::frames

int main(int argc, char** argv) {
    korvel::play::use_headless_platform();
    korvel::play::common_options common{.size = {1080, 1920}, .seed = 1};
    const auto refused = korvel::play::read_options(argc, argv, common, [](const QString&, const QString&) {
        return korvel::play::option_error(QStringLiteral("unknown option"));
    });
    if (refused) {
        std::fprintf(stderr, "korvel-frames: %s\nusage: korvel-frames [--size WxH] [--seed N]\n", qPrintable(*refused));
        return 2;
    }
    korvel::ensure_gui();
    try {
        korvel::play::driver_options options;
        options.width = common.size.width;
        options.height = common.size.height;
        options.seed = common.seed;
        korvel::frames::frames_run run(options);
        const QJsonObject report = run.run(options.width, options.height);
        std::cout << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvel-frames: %s\n", e.what());
        return 1;
    }
    return 0;
}
