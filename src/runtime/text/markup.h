#pragma once
// The small HTML subset that the game's own texts use: <b>, <i>, <u>, <br>,
// <p>, <font color size face>, and the entities &amp; &lt; &gt; &quot; &apos;
// &nbsp; and numeric ones. Unknown tags are dropped, their text kept. Text
// from a player or the network never goes through here.

#include "runtime/text/text_format.h"

#include <vector>

namespace korvel {

struct styled_run {
    int start = 0;
    int length = 0;
    text_format format;
};

struct styled_text {
    QString text;
    std::vector<styled_run> runs;  // cover the text in order
};

styled_text parse_markup(const QString& html, const text_format& base);

}  // namespace korvel
