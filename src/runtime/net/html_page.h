#pragma once
// A page of simple HTML as the embedded web view shows it: its title, blocks
// of text, links, and forms with text fields and submit buttons. Scripts,
// styles and every other element are left out; an unknown tag keeps only its
// text. Entities are decoded; the page's text is never markup again.

#include <QString>
#include <vector>

namespace korvel {

struct html_item {
    enum class kind { text, link, input, button };
    kind type = kind::text;
    QString text;        // shown text (text, link, button)
    QString href;        // link
    QString name;        // input, button
    QString value;       // input's initial value, button's value
    QString input_type;  // "text", "email", "password", "hidden"...
    int form = -1;       // index into forms, for inputs and buttons
};

struct html_block {
    bool heading = false;
    std::vector<html_item> items;
};

struct html_form {
    QString method = QStringLiteral("GET");  // upper case
    QString action;                          // as written; resolved against the page's address
};

struct html_page {
    QString title;
    std::vector<html_block> blocks;
    std::vector<html_form> forms;
};

html_page parse_html(const QString& html);

}  // namespace korvel
