// korvel-play: runs the game without a window on the virtual clock, reading
// one command a line from standard input and answering each with a line of JSON.

#include "play/command_line.h"
#include "play/driver.h"
#include "play/game_hooks_factory.h"
#include "runtime/display/gui.h"

#include <QJsonDocument>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "korvel-play: %s\n"
                 "usage: korvel-play [--size WxH] [--storage DIR] [--seed N] [--device desktop|android|ios]\n"
                 "                   [--web URL] [--game-server HOST:PORT]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    korvel::play::use_headless_platform();

    korvel::play::driver_options options;
    for (int i = 1; i < argc; ++i) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        if (flag == "--help") return usage("runs the game from a script on standard input");
        if (i + 1 >= argc) return usage("each option takes a value");
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (flag == "--size") {
            const auto size = korvel::play::parse_stage_size(value);
            if (!size) return usage("--size takes WxH");
            options.width = size->width;
            options.height = size->height;
        } else if (flag == "--storage") {
            options.storage_dir = value;
        } else if (flag == "--seed") {
            bool ok = false;
            options.seed = value.toULongLong(&ok);
            if (!ok) return usage("--seed takes a whole number");
        } else if (flag == "--device") {
            if (value != "desktop" && value != "android" && value != "ios")
                return usage("--device takes desktop, android or ios");
            options.device = value;
        } else if (flag == "--web") {
            options.web = value;
        } else if (flag == "--game-server") {
            options.game_server = value;
        } else {
            return usage("unknown option");
        }
    }

    korvel::ensure_gui();
    korvel::play::driver driver(options, korvel::play::make_game_hooks(options));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto reply = driver.run_text(QString::fromStdString(line));
        if (!reply) continue;
        std::cout << QJsonDocument(*reply).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
    return driver.failed() ? 1 : 0;
}
