#include "runtime/net/html_page.h"

#include <QHash>
#include <QRegularExpression>

namespace korvel {
namespace {

QString decode_entities(const QString& s) {
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xa0))}};
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) {
            out += s[i];
            continue;
        }
        const qsizetype semi = s.indexOf(QLatin1Char(';'), i);
        if (semi < 0 || semi - i > 10) {
            out += s[i];
            continue;
        }
        const QString name = s.mid(i + 1, semi - i - 1);
        QString rep;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok);
            if (ok && code > 0 && code < 0x110000 && (code >= 0x20 || code == 9 || code == 10))
                rep = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            rep = named.value(name.toLower());
        }
        if (rep.isEmpty()) {
            out += s[i];
            continue;
        }
        out += rep;
        i = semi;
    }
    return out;
}

QString collapse(const QString& s) { return decode_entities(s).simplified(); }

struct tag {
    QString name;  // lower case, without "/"
    bool closing = false;
    QHash<QString, QString> attrs;
};

tag read_tag(const QString& inside) {
    static const QRegularExpression attr(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    tag t;
    QString body = inside.trimmed();
    if (body.startsWith(QLatin1Char('/'))) {
        t.closing = true;
        body = body.mid(1);
    }
    if (body.endsWith(QLatin1Char('/'))) body.chop(1);
    qsizetype n = 0;
    while (n < body.size() && !body[n].isSpace()) ++n;
    t.name = body.left(n).toLower();
    auto it = attr.globalMatch(body.mid(n));
    while (it.hasNext()) {
        const auto m = it.next();
        const QString value = m.captured(2) + m.captured(3) + m.captured(4);
        t.attrs.insert(m.captured(1).toLower(), decode_entities(value));
    }
    return t;
}

class builder {
public:
    html_page page;

    void text(const QString& raw) {
        if (in_title_) {
            title_ += raw;
            return;
        }
        const QString t = collapse(raw);
        if (t.isEmpty()) return;
        if (link_) {
            link_->text += (link_->text.isEmpty() ? "" : " ") + t;
            return;
        }
        if (button_) {
            button_->text += (button_->text.isEmpty() ? "" : " ") + t;
            return;
        }
        auto& items = block().items;
        if (!items.empty() && items.back().type == html_item::kind::text)
            items.back().text += QLatin1Char(' ') + t;
        else
            items.push_back({.type = html_item::kind::text, .text = t});
    }

    void open(const tag& t) {
        const QString& n = t.name;
        if (n == QLatin1String("title")) {
            in_title_ = true;
        } else if (n == QLatin1String("p") || n == QLatin1String("div") || n == QLatin1String("br") ||
                   n == QLatin1String("li") || n == QLatin1String("tr")) {
            new_block(false);
        } else if (n.size() == 2 && n[0] == QLatin1Char('h') && n[1] >= QLatin1Char('1') && n[1] <= QLatin1Char('6')) {
            new_block(true);
        } else if (n == QLatin1String("a")) {
            link_ = html_item{.type = html_item::kind::link, .href = t.attrs.value("href")};
        } else if (n == QLatin1String("form")) {
            page.forms.push_back(
                {.method = t.attrs.value("method", "get").toUpper(), .action = t.attrs.value("action")});
            form_ = int(page.forms.size()) - 1;
            new_block(false);
        } else if (n == QLatin1String("input")) {
            const QString type = t.attrs.value("type", "text").toLower();
            if (type == QLatin1String("submit")) {
                block().items.push_back({.type = html_item::kind::button,
                                         .text = t.attrs.value("value", "Submit"),
                                         .name = t.attrs.value("name"),
                                         .value = t.attrs.value("value"),
                                         .form = form_});
            } else {
                block().items.push_back({.type = html_item::kind::input,
                                         .name = t.attrs.value("name"),
                                         .value = t.attrs.value("value"),
                                         .input_type = type,
                                         .form = form_});
            }
        } else if (n == QLatin1String("button")) {
            button_ = html_item{.type = html_item::kind::button,
                                .name = t.attrs.value("name"),
                                .value = t.attrs.value("value"),
                                .form = form_};
        }
    }

    void close(const tag& t) {
        const QString& n = t.name;
        if (n == QLatin1String("title")) {
            in_title_ = false;
            page.title = collapse(title_);
        } else if (n == QLatin1String("a") && link_) {
            block().items.push_back(*link_);
            link_.reset();
        } else if (n == QLatin1String("button") && button_) {
            block().items.push_back(*button_);
            button_.reset();
        } else if (n == QLatin1String("form")) {
            form_ = -1;
            new_block(false);
        } else if (n == QLatin1String("p") || n == QLatin1String("div") || n.startsWith(QLatin1Char('h'))) {
            new_block(false);
        }
    }

    void finish() {
        if (link_) block().items.push_back(*link_);
        if (button_) block().items.push_back(*button_);
        std::erase_if(page.blocks, [](const html_block& b) { return b.items.empty(); });
    }

private:
    html_block& block() {
        if (page.blocks.empty()) page.blocks.emplace_back();
        return page.blocks.back();
    }
    void new_block(bool heading) {
        if (page.blocks.empty() || !page.blocks.back().items.empty()) page.blocks.emplace_back();
        page.blocks.back().heading = heading;
    }

    bool in_title_ = false;
    QString title_;
    std::optional<html_item> link_;
    std::optional<html_item> button_;
    int form_ = -1;
};

}  // namespace

html_page parse_html(const QString& html) {
    builder b;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            b.text(html.mid(i));
            break;
        }
        if (lt > i) b.text(html.mid(i, lt - i));
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype gt = html.indexOf(QLatin1Char('>'), lt);
        if (gt < 0) break;
        const QString inside = html.mid(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (inside.startsWith(QLatin1Char('!')) || inside.startsWith(QLatin1Char('?'))) continue;
        const tag t = read_tag(inside);
        if (!t.closing && (t.name == QLatin1String("script") || t.name == QLatin1String("style"))) {
            // Their content is never shown and never run.
            const qsizetype end = html.indexOf(QStringLiteral("</") + t.name, i, Qt::CaseInsensitive);
            const qsizetype after = end < 0 ? -1 : html.indexOf(QLatin1Char('>'), end);
            i = after < 0 ? html.size() : after + 1;
            continue;
        }
        if (t.closing)
            b.close(t);
        else
            b.open(t);
    }
    b.finish();
    return b.page;
}

}  // namespace korvel
