#include "runtime/text/markup.h"

#include <QRegularExpression>

namespace korvel {
namespace {

QString decode_entity(const QString& name) {
    if (name == QLatin1String("amp")) return QStringLiteral("&");
    if (name == QLatin1String("lt")) return QStringLiteral("<");
    if (name == QLatin1String("gt")) return QStringLiteral(">");
    if (name == QLatin1String("quot")) return QStringLiteral("\"");
    if (name == QLatin1String("apos")) return QStringLiteral("'");
    if (name == QLatin1String("nbsp")) return QString(QChar(0x00A0));
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return {};
}

QString attribute(const QString& tag, const QString& name) {
    static const QRegularExpression re(QStringLiteral("([a-zA-Z-]+)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
    for (auto it = re.globalMatch(tag); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).compare(name, Qt::CaseInsensitive) != 0) continue;
        for (int g : {3, 4, 5})
            if (m.capturedStart(g) >= 0) return m.captured(g);
    }
    return {};
}

}  // namespace

styled_text parse_markup(const QString& html, const text_format& base) {
    styled_text out;
    std::vector<std::pair<QString, text_format>> stack;  // open tag and the format inside it
    text_format now = base;
    auto emit = [&](const QString& s) {
        if (s.isEmpty()) return;
        if (!out.runs.empty() && out.runs.back().format == now &&
            out.runs.back().start + out.runs.back().length == out.text.size()) {
            out.runs.back().length += int(s.size());
        } else {
            out.runs.push_back({int(out.text.size()), int(s.size()), now});
        }
        out.text += s;
    };
    int i = 0;
    const int n = int(html.size());
    while (i < n) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const int close = html.indexOf(QLatin1Char('>'), i);
            if (close < 0) {
                emit(html.mid(i));
                break;
            }
            const QString tag = html.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            const bool ending = tag.startsWith(QLatin1Char('/'));
            const QString name =
                (ending ? tag.mid(1) : tag).section(QRegularExpression(QStringLiteral("[\\s/]")), 0, 0).toLower();
            if (name == QLatin1String("br")) {
                emit(QStringLiteral("\n"));
                continue;
            }
            if (name == QLatin1String("p") && ending) {
                emit(QStringLiteral("\n"));
            }
            if (ending) {
                for (int k = int(stack.size()) - 1; k >= 0; --k) {
                    if (stack[std::size_t(k)].first != name) continue;
                    // The format of the tag below the closed one returns.
                    now = k == 0 ? base : stack[std::size_t(k - 1)].second;
                    stack.erase(stack.begin() + k, stack.end());
                    break;
                }
                continue;
            }
            text_format inside = now;
            if (name == QLatin1String("b") || name == QLatin1String("strong"))
                inside.bold = true;
            else if (name == QLatin1String("i") || name == QLatin1String("em"))
                inside.italic = true;
            else if (name == QLatin1String("u"))
                inside.underline = true;
            else if (name == QLatin1String("font")) {
                const QString color = attribute(tag, QStringLiteral("color"));
                if (color.startsWith(QLatin1Char('#')) && color.size() == 7) {
                    bool ok = false;
                    const uint v = color.mid(1).toUInt(&ok, 16);
                    if (ok) inside.color = v;
                }
                const QString size = attribute(tag, QStringLiteral("size"));
                bool ok = false;
                const double s = size.toDouble(&ok);
                if (ok && s > 0 && s < 1000) inside.size = s;
                const QString face = attribute(tag, QStringLiteral("face"));
                if (!face.isEmpty()) inside.font = face;
            } else if (name != QLatin1String("p") && name != QLatin1String("span")) {
                continue;  // unknown tag: dropped, its text kept
            }
            if (!tag.endsWith(QLatin1Char('/'))) {
                stack.emplace_back(name, inside);
                now = inside;
            }
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int semi = html.indexOf(QLatin1Char(';'), i);
            if (semi > i && semi - i <= 10) {
                const QString decoded = decode_entity(html.mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    emit(decoded);
                    i = semi + 1;
                    continue;
                }
            }
            emit(QStringLiteral("&"));
            ++i;
            continue;
        }
        int j = i;
        while (j < n && html[j] != QLatin1Char('<') && html[j] != QLatin1Char('&')) ++j;
        emit(html.mid(i, j - i));
        i = j;
    }
    // A trailing paragraph end adds no empty line.
    if (out.text.endsWith(QLatin1Char('\n')) && html.trimmed().endsWith(QLatin1String("</p>"), Qt::CaseInsensitive)) {
        out.text.chop(1);
        if (!out.runs.empty() && --out.runs.back().length == 0) out.runs.pop_back();
    }
    return out;
}

}  // namespace korvel
