#pragma once
// What the development programs share on their command line: a headless,
// silent platform unless the caller chose another, the WxH stage size, the
// seed, and the reading of "--flag value" pairs.

#include <QString>
#include <cstdint>
#include <functional>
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

// The options every program takes.
struct common_options {
    stage_size size{};
    std::uint64_t seed = 1;
};

// Why a command line was refused, for the program's usage line.
using option_error = std::optional<QString>;
// Takes one of a program's own flags with its value: an error, or nullopt.
using option_reader = std::function<option_error(const QString& flag, const QString& value)>;

// Reads the "--flag value" pairs: --size and --seed into `common`, the rest
// through `own`, which refuses what it does not know. "--help" is refused
// with the text "help".
option_error read_options(int argc, char** argv, common_options& common, const option_reader& own);

}  // namespace korvel::play
