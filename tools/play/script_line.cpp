#include "play/script_line.h"

namespace korvel::play {

std::optional<double> script_arg::number() const {
    if (what != kind::word) return std::nullopt;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<script_line> parse_script_line(const QString& line, QString* error) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return std::nullopt;
    script_line out;
    std::vector<script_arg> words;
    int i = 0;
    const int n = int(trimmed.size());
    while (i < n) {
        while (i < n && trimmed[i].isSpace()) ++i;
        if (i >= n) break;
        script_arg arg;
        if (trimmed[i] == QLatin1Char('"')) {
            arg.what = script_arg::kind::text;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = trimmed[i++];
                if (c == QLatin1Char('\\') && i < n) {
                    arg.value += trimmed[i++];
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    arg.value += c;
                }
            }
            if (!closed) {
                if (error) *error = QStringLiteral("unterminated quote");
                return std::nullopt;
            }
        } else {
            const int start = i;
            while (i < n && !trimmed[i].isSpace()) ++i;
            arg.value = trimmed.mid(start, i - start);
            if (arg.value.startsWith(QLatin1Char('@')) && arg.value.size() > 1) {
                arg.what = script_arg::kind::name;
                arg.value.remove(0, 1);
            }
        }
        words.push_back(std::move(arg));
    }
    if (words.empty()) return std::nullopt;
    out.command = words.front().value.toLower();
    out.args.assign(words.begin() + 1, words.end());
    return out;
}

}  // namespace korvel::play
