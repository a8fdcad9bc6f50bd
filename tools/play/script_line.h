#pragma once
// One line of a driver script, split into its command and arguments.
// Arguments are bare words, numbers, "quoted texts" (with \" and \\ escapes)
// or @names.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korvel::play {

struct script_arg {
    enum class kind { word, text, name } what = kind::word;
    QString value;
    // The value as a number, when it is one.
    std::optional<double> number() const;
};

struct script_line {
    QString command;
    std::vector<script_arg> args;
};

// Parses one line. Blank lines and lines starting with # give no command;
// an unterminated quote is an error with its reason in `error`.
std::optional<script_line> parse_script_line(const QString& line, QString* error);

}  // namespace korvel::play
