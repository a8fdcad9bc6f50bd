// korvel-bench: plays fixed scenes of the real game at a phone's full size and
// prints one JSON object of frame times, idle frames, the slowest screen
// change and the peak memory. It judges nothing: times depend on the machine,
// and copy_ms, measured in the same run, is the yardstick to read them by.

#include "bench/bench_run.h"
#include "play/command_line.h"
#include "runtime/display/gui.h"

#include <QJsonDocument>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <iostream>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "korvel-bench: %s\nusage: korvel-bench [--size WxH] [--seed N]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    korvel::play::use_headless_platform();

    korvel::bench::bench_options options;
    for (int i = 1; i < argc; ++i) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        if (flag == "--help") return usage("times fixed scenes of the game");
        if (i + 1 >= argc) return usage("each option takes a value");
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (flag == "--size") {
            const auto size = korvel::play::parse_stage_size(value);
            if (!size) return usage("--size takes WxH");
            options.width = size->width;
            options.height = size->height;
        } else if (flag == "--seed") {
            bool ok = false;
            options.seed = value.toULongLong(&ok);
            if (!ok) return usage("--seed takes a whole number");
        } else {
            return usage("unknown option");
        }
    }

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
