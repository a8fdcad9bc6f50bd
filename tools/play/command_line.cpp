/*
 * Turns argument pairs into shared options and passes unfamiliar flags to the caller's reader.
 * Reading stops at the first refusal, so options taken before it stay stored. The platform
 * defaults are independent of this and must be set before Qt and SDL start.
 */
#include "play/command_line.h"

#include <QStringList>
#include <QtGlobal>

namespace korvel::play {

void use_headless_platform() {
    // A variable that is set but empty counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
}

std::optional<stage_size> parse_stage_size(const QString& text) {
    const QStringList wh = text.split(QLatin1Char('x'));
    if (wh.size() != 2) return std::nullopt;
    bool w_ok = false, h_ok = false;
    const stage_size size{.width = wh[0].toInt(&w_ok), .height = wh[1].toInt(&h_ok)};
    // "800x" fails because its empty half is no number, "0x600" because zero is not positive.
    if (!w_ok || !h_ok || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

option_error read_options(int argc, char** argv, common_options& common, const option_reader& own) {
    for (int i = 1; i < argc; ++i) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        // Tested before the value check, so a lone "--help" is not refused for lacking one.
        if (flag == QLatin1String("--help")) return QStringLiteral("help");
        if (i + 1 >= argc) return QStringLiteral("each option takes a value");
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (flag == QLatin1String("--size")) {
            const auto size = parse_stage_size(value);
            if (!size) return QStringLiteral("--size takes WxH");
            common.size = *size;
        } else if (flag == QLatin1String("--seed")) {
            bool ok = false;
            // A failed conversion has already overwritten the seed with 0.
            common.seed = value.toULongLong(&ok);
            if (!ok) return QStringLiteral("--seed takes a whole number");
        } else if (option_error refused = own(flag, value)) {
            return refused;
        }
    }
    return std::nullopt;
}

}  // namespace korvel::play
