#include "play/command_line.h"

#include <QStringList>
#include <QtGlobal>

namespace korvel::play {

void use_headless_platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
}

std::optional<stage_size> parse_stage_size(const QString& text) {
    const QStringList wh = text.split(QLatin1Char('x'));
    if (wh.size() != 2) return std::nullopt;
    bool w_ok = false, h_ok = false;
    const stage_size size{.width = wh[0].toInt(&w_ok), .height = wh[1].toInt(&h_ok)};
    if (!w_ok || !h_ok || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

}  // namespace korvel::play
