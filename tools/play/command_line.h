#pragma once
// What the development programs share on their command line: a headless,
// silent platform unless the caller chose another, and the WxH stage size.

#include <QString>
#include <optional>

namespace korvel::play {

struct stage_size {
    int width = 0;
    int height = 0;
};

// Offscreen pictures and a silent sound device, unless the environment names others.
void use_headless_platform();
// "WxH" with two positive whole numbers; nullopt for anything else.
std::optional<stage_size> parse_stage_size(const QString& text);

}  // namespace korvel::play
