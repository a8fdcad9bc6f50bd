// korvel-bench: plays fixed scenes of the real game at a phone's full size and
// prints one JSON object of frame times, idle frames, the slowest screen
// change and the peak memory; --scenes plays only those named. It judges
// nothing: times depend on the machine, and copy_ms, measured in the same run,
// is the yardstick to read them by. peak_rss_mb is the highest resident memory
// of the process outside the moments when it times copy_ms on two frames of
// its own; peak_rss_with_copies_mb is the highest over the whole run, those
// moments included.

#include "bench/bench_run.h"
#include "play/command_line.h"
#include "runtime/display/gui.h"

#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "korvel-bench: %s\nusage: korvel-bench [--size WxH] [--seed N] [--scenes NAME,...]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    korvel::play::use_headless_platform();

    korvel::bench::bench_options options;
    korvel::play::common_options common{.size = {options.width, options.height}, .seed = options.seed};
    const auto refused = korvel::play::read_options(argc, argv, common, [&](const QString& flag, const QString& value) {
        if (flag != QLatin1String("--scenes")) return korvel::play::option_error(QStringLiteral("unknown option"));
        const auto& known = korvel::bench::scene_names();
        for (const QString& scene : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (std::find(known.begin(), known.end(), scene) == known.end())
                return korvel::play::option_error(QStringLiteral("no scene is called ") + scene);
            options.scenes.insert(scene);
        }
        return korvel::play::option_error();
    });
    if (refused) return usage(*refused == "help" ? "times fixed scenes of the game" : qPrintable(*refused));
    options.width = common.size.width;
    options.height = common.size.height;
    options.seed = common.seed;

    korvel::ensure_gui();
    try {
        korvel::bench::bench_run run(options);
        const QJsonObject report = run.run();
        std::cout << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvel-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
