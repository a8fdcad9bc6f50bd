#include "runtime/text/text_field.h"

#include "runtime/core/application.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage.h"
#include "runtime/text/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// A caret blinks at this half-period, in game time.
constexpr milliseconds caret_blink_ms = 530;
// What a password field shows for each character.
constexpr char16_t password_mask = u'*';

QFont font_for(const text_format& f) {
    const font_face face = game_font(f.font);
    QFont font(face.family);
    font.setPixelSize(std::max(1, int(std::floor(f.size + 0.5))));
    font.setWeight(QFont::Weight(f.bold ? std::max(face.weight, 700) : face.weight));
    font.setItalic(f.italic || face.italic);
    font.setUnderline(f.underline);
    if (f.letter_spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, f.letter_spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor color_of(rgb c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

}  // namespace

struct text_layout_data {
    struct line {
        int paragraph = 0;
        int index = 0;  // within the paragraph
        double y = 0, height = 0;
    };
    QString shown;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<int> starts;  // index in `shown` where each paragraph begins
    std::vector<line> lines;
    double width = 0, height = 0;
};

text_field::text_field() : layout_(std::make_unique<text_layout_data>()) { relayout(); }
text_field::text_field(const text_format& format) : format_(format), layout_(std::make_unique<text_layout_data>()) {
    relayout();
}
text_field::~text_field() = default;

// ---- content ----

void text_field::set_text(const QString& text) {
    QString clean = text;
    clean.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!html_ && clean == text_) return;
    text_ = clean;
    html_ = false;
    runs_.clear();
    caret_ = anchor_ = std::min(int(caret_), int(text_.size()));
    relayout();
}

void text_field::append_text(const QString& text) {
    if (html_) {
        // Plain text goes on in the format of the last run.
        styled_run r{int(text_.size()), int(text.size()), runs_.empty() ? format_ : runs_.back().format};
        text_ += text;
        runs_.push_back(r);
        relayout();
        return;
    }
    set_text(text_ + text);
}

void text_field::set_html(const QString& html) {
    styled_text parsed = parse_markup(html, format_);
    text_ = parsed.text;
    runs_ = std::move(parsed.runs);
    html_ = true;
    caret_ = anchor_ = std::min(int(caret_), int(text_.size()));
    relayout();
}

// ---- look ----

void text_field::set_format(const text_format& f) {
    if (f == format_) return;
    format_ = f;
    relayout();
}
void text_field::set_font(const QString& game_font) {
    text_format f = format_;
    f.font = game_font;
    set_format(f);
}
void text_field::set_size(double pixels) {
    if (!std::isfinite(pixels) || pixels <= 0) return;
    text_format f = format_;
    f.size = pixels;
    set_format(f);
}
void text_field::set_color(rgb color) {
    text_format f = format_;
    f.color = color;
    set_format(f);
}
void text_field::set_bold(bool v) {
    text_format f = format_;
    f.bold = v;
    set_format(f);
}
void text_field::set_italic(bool v) {
    text_format f = format_;
    f.italic = v;
    set_format(f);
}
void text_field::set_align(text_align a) {
    text_format f = format_;
    f.align = a;
    set_format(f);
}
void text_field::set_leading(double pixels) {
    text_format f = format_;
    f.leading = std::isfinite(pixels) ? pixels : 0;
    set_format(f);
}
void text_field::set_letter_spacing(double pixels) {
    text_format f = format_;
    f.letter_spacing = std::isfinite(pixels) ? pixels : 0;
    set_format(f);
}

// ---- box ----

void text_field::set_box(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    box_w_ = std::max(0.0, width);
    box_h_ = std::max(0.0, height);
    relayout();
}
void text_field::set_box_width(double width) { set_box(width, box_h_); }
void text_field::set_box_height(double height) { set_box(box_w_, height); }

void text_field::set_auto_size(enum auto_size a) {
    auto_size_ = a;
    relayout();
}
void text_field::set_word_wrap(bool v) {
    word_wrap_ = v;
    relayout();
}
void text_field::set_multiline(bool v) {
    multiline_ = v;
    relayout();
}

// ---- layout ----

QString text_field::shown_text() const {
    QString s = password_ ? QString(text_.size(), QChar(password_mask)) : text_;
    if (!preedit_.isEmpty()) s.insert(std::clamp(caret_, 0, int(s.size())), preedit_);
    return s;
}

namespace {

// Where a line's drawn glyphs begin and end, below the line's top.
struct ink_span {
    double top = 0, bottom = 0;
};

ink_span ink_of(const QFont& font, const QString& text, double ascent) {
    if (text.trimmed().isEmpty()) return {ascent, ascent};
    const QRectF tight = QFontMetricsF(font).tightBoundingRect(text);
    return {ascent + tight.top(), ascent + tight.bottom()};
}

// The top of the next line: a negative leading draws lines closer, but never
// so close that a mark above a capital (the tilde of an Ñ, an accent on an
// É) meets the line above.
double next_line_top(double end_of_previous, double leading, double previous_ink_bottom, const ink_span& ink) {
    const double wanted = end_of_previous + leading;
    if (leading >= 0) return wanted;
    constexpr double clearance = 1;
    const double clear = previous_ink_bottom + clearance - ink.top;
    return std::clamp(clear, wanted, end_of_previous);
}

}  // namespace

void text_field::relayout() {
    ensure_gui();
    auto& d = *layout_;
    d = {};
    d.shown = shown_text();
    const QFont base = font_for(format_);
    const double wrap_width = std::max(1.0, box_w_ - 2 * text_gutter);
    const QStringList paragraphs = d.shown.split(QLatin1Char('\n'));
    int start = 0;
    double y = text_gutter;
    double previous_ink_bottom = 0;
    const int preedit_at = std::clamp(caret_, 0, int(text_.size()));
    for (int p = 0; p < paragraphs.size(); ++p) {
        auto layout = std::make_unique<QTextLayout>(paragraphs[p], base);
        QTextOption option;
        option.setWrapMode(word_wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        const int end = start + int(paragraphs[p].size());
        auto shown_index = [&](int i) {
            return i + (i >= preedit_at && !preedit_.isEmpty() ? int(preedit_.size()) : 0);
        };
        for (const auto& r : runs_) {
            const int a = std::max(shown_index(r.start), start), b = std::min(shown_index(r.start + r.length), end);
            if (b <= a) continue;
            QTextCharFormat cf;
            cf.setFont(font_for(r.format));
            cf.setForeground(color_of(r.format.color));
            formats.append({a - start, b - a, cf});
        }
        if (!preedit_.isEmpty() && preedit_at >= start && preedit_at <= end) {
            QTextCharFormat cf;
            cf.setFontUnderline(true);
            formats.append({preedit_at - start, int(preedit_.size()), cf});
        }
        layout->setFormats(formats);
        layout->beginLayout();
        int index = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(word_wrap_ ? wrap_width : 1e6);
            const double h = line.ascent() + line.descent();
            const ink_span ink = ink_of(base, paragraphs[p].mid(line.textStart(), line.textLength()), line.ascent());
            if (!d.lines.empty()) y = next_line_top(y, format_.leading, previous_ink_bottom, ink);
            previous_ink_bottom = y + ink.bottom;
            line.setPosition(QPointF(text_gutter, y));
            d.lines.push_back({p, index++, y, h});
            d.width = std::max(d.width, line.naturalTextWidth());
            y += h;
        }
        layout->endLayout();
        d.paragraphs.push_back(std::move(layout));
        d.starts.push_back(start);
        start = end + 1;
    }
    d.height = d.lines.empty() ? 0 : y - text_gutter;
    fit_box();
    // Place each line within the (possibly fitted) box.
    const double avail = std::max(0.0, box_w_ - 2 * text_gutter);
    const double f = format_.align == text_align::center ? 0.5 : format_.align == text_align::right ? 1.0 : 0.0;
    for (const auto& l : d.lines) {
        QTextLine line = d.paragraphs[std::size_t(l.paragraph)]->lineAt(l.index);
        line.setPosition(QPointF(text_gutter + std::max(0.0, avail - line.naturalTextWidth()) * f, l.y));
    }
    scroll_ = std::clamp(scroll_, 1, max_scroll());
    invalidate();
}

void text_field::fit_box() {
    if (auto_size_ == auto_size::none) return;
    const auto& d = *layout_;
    const double new_h = d.height + 2 * text_gutter;
    double new_w = box_w_;
    if (!word_wrap_) new_w = d.width + 2 * text_gutter;
    const double grow = new_w - box_w_;
    box_w_ = new_w;
    box_h_ = new_h;
    if (word_wrap_ || grow == 0) return;
    // Keep the centre or the right edge where it was, along the field's own x axis.
    const double shift = auto_size_ == auto_size::center ? -grow / 2 : auto_size_ == auto_size::right ? -grow : 0;
    if (shift == 0) return;
    const matrix m = local_matrix();
    move_to(x() + m.a * shift, y() + m.b * shift);
}

double text_field::text_width() const { return layout_->width; }
double text_field::text_height() const { return layout_->height; }
int text_field::line_count() const { return int(layout_->lines.size()); }

QString text_field::line_text(int line) const {
    if (line < 0 || line >= line_count()) return {};
    const auto& l = layout_->lines[std::size_t(line)];
    const QTextLine tl = layout_->paragraphs[std::size_t(l.paragraph)]->lineAt(l.index);
    return layout_->paragraphs[std::size_t(l.paragraph)]->text().mid(tl.textStart(), tl.textLength());
}

int text_field::max_scroll() const {
    const auto& lines = layout_->lines;
    if (lines.empty()) return 1;
    const double bottom = lines.back().y + lines.back().height;
    const double room = box_h_ - 2 * text_gutter;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (bottom - lines[i].y <= room + 0.5) return int(i) + 1;
    return int(lines.size());
}

void text_field::set_scroll(int line) {
    const int s = std::clamp(line, 1, max_scroll());
    if (s == scroll_) return;
    scroll_ = s;
    invalidate();
}

rect text_field::content_bounds() const { return {0, 0, box_w_, box_h_}; }
rect text_field::ink_bounds() const { return {0, 0, box_w_, box_h_}; }

void text_field::paint_content(QPainter& painter) {
    const auto& d = *layout_;
    painter.save();
    painter.setClipRect(QRectF(0, 0, box_w_, box_h_));
    const double offset = d.lines.empty() || scroll_ <= 1 ? 0 : d.lines[std::size_t(scroll_ - 1)].y - text_gutter;
    painter.setPen(color_of(format_.color));
    const int sel_a = selection_begin(), sel_b = selection_end();
    for (std::size_t p = 0; p < d.paragraphs.size(); ++p) {
        QList<QTextLayout::FormatRange> selections;
        const int start = d.starts[p], len = int(d.paragraphs[p]->text().size());
        if (focused() && sel_b > sel_a) {
            const int a = std::max(sel_a, start), b = std::min(sel_b, start + len);
            if (b > a) {
                QTextCharFormat cf;
                cf.setBackground(QColor(0x33, 0x99, 0xFF));
                cf.setForeground(Qt::white);
                selections.append({a - start, b - a, cf});
            }
        }
        d.paragraphs[p]->draw(&painter, QPointF(0, -offset), selections);
    }
    if (editable_ && focused() && caret_on_) {
        const int at = caret_ + int(preedit_.size());
        for (std::size_t p = 0; p < d.paragraphs.size(); ++p) {
            const int start = d.starts[p], len = int(d.paragraphs[p]->text().size());
            if (at < start || at > start + len) continue;
            painter.setPen(color_of(format_.color));
            d.paragraphs[p]->drawCursor(&painter, QPointF(0, -offset), at - start, 1);
            break;
        }
    }
    painter.restore();
}

// ---- editing ----

void text_field::set_editable(bool v) {
    editable_ = v;
    invalidate();
}
void text_field::set_password(bool v) {
    password_ = v;
    relayout();
}
void text_field::set_max_chars(int n) { max_chars_ = std::max(0, n); }
void text_field::set_restrict(const QString& allowed) { restrict_ = allowed; }

void text_field::set_caret(int index) { set_selection(index, index); }

void text_field::set_selection(int anchor, int caret) {
    const int n = int(text_.size());
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(caret, 0, n);
    blink(true);
    invalidate();
}

int text_field::index_at(point local) const {
    const auto& d = *layout_;
    if (d.lines.empty()) return 0;
    const double offset = scroll_ <= 1 ? 0 : d.lines[std::size_t(scroll_ - 1)].y - text_gutter;
    const double y = local.y + offset;
    std::size_t pick = d.lines.size() - 1;
    for (std::size_t i = 0; i < d.lines.size(); ++i)
        if (y < d.lines[i].y + d.lines[i].height) {
            pick = i;
            break;
        }
    const auto& l = d.lines[pick];
    const QTextLine line = d.paragraphs[std::size_t(l.paragraph)]->lineAt(l.index);
    const int at = d.starts[std::size_t(l.paragraph)] + line.xToCursor(local.x);
    return std::clamp(at, 0, int(text_.size()));
}

QString text_field::selected_text() const { return text_.mid(selection_begin(), selection_end() - selection_begin()); }

bool text_field::allowed(QChar c) const {
    if (restrict_.isEmpty()) return true;
    // A list that opens with ^ allows everything but what it names.
    bool result = restrict_.startsWith(QLatin1Char('^'));
    bool excluding = false;
    for (int i = 0; i < restrict_.size(); ++i) {
        QChar a = restrict_[i];
        if (a == QLatin1Char('^')) {
            excluding = !excluding;
            continue;
        }
        if (a == QLatin1Char('\\') && i + 1 < restrict_.size()) a = restrict_[++i];
        QChar b = a;
        if (i + 2 < restrict_.size() && restrict_[i + 1] == QLatin1Char('-')) {
            i += 2;
            b = restrict_[i];
            if (b == QLatin1Char('\\') && i + 1 < restrict_.size()) b = restrict_[++i];
        }
        if (c >= a && c <= b) result = !excluding;
    }
    return result;
}

void text_field::type(const QString& typed) {
    QString keep;
    for (QChar c : typed) {
        if (c == QLatin1Char('\n') && !multiline_) continue;
        if (c != QLatin1Char('\n') && !allowed(c)) continue;
        keep += c;
    }
    const int a = selection_begin(), b = selection_end();
    if (max_chars_ > 0) keep.truncate(std::max(0, max_chars_ - (int(text_.size()) - (b - a))));
    if (keep.isEmpty() && a == b) return;
    text_.replace(a, b - a, keep);
    caret_ = anchor_ = a + int(keep.size());
    changed();
}

void text_field::changed() {
    runs_.clear();
    html_ = false;
    relayout();
    // Keep the caret's line in view.
    const int line = caret_line();
    if (line + 1 < scroll_) set_scroll(line + 1);
    dispatch(text_events::CHANGE);
}

int text_field::caret_line() const {
    const auto& d = *layout_;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const auto& l = d.lines[i];
        const QTextLine tl = d.paragraphs[std::size_t(l.paragraph)]->lineAt(l.index);
        const int start = d.starts[std::size_t(l.paragraph)] + tl.textStart();
        if (caret_ >= start && caret_ <= start + tl.textLength()) return int(i);
    }
    return 0;
}

bool text_field::take_key(const key_event& e) {
    if (!editable_) return false;
    const bool shift = e.shift;
    auto move = [&](int to) {
        to = std::clamp(to, 0, int(text_.size()));
        set_selection(shift ? anchor_ : to, to);
    };
    // One step is one character: the two halves of a surrogate pair (an emoji) go together.
    const auto before = [this](int at) {
        return at >= 2 && text_[at - 1].isLowSurrogate() && text_[at - 2].isHighSurrogate() ? at - 2 : at - 1;
    };
    const auto after = [this](int at) {
        return at + 1 < int(text_.size()) && text_[at].isHighSurrogate() && text_[at + 1].isLowSurrogate() ? at + 2
                                                                                                           : at + 1;
    };
    switch (e.which()) {
        case key::left:
            move(!shift && anchor_ != caret_ ? selection_begin() : before(caret_));
            return true;
        case key::right:
            move(!shift && anchor_ != caret_ ? selection_end() : after(caret_));
            return true;
        case key::home:
            move(0);
            return true;
        case key::end:
            move(int(text_.size()));
            return true;
        case key::backspace:
            if (anchor_ == caret_ && caret_ > 0) anchor_ = before(caret_);
            if (anchor_ != caret_) {
                text_.remove(selection_begin(), selection_end() - selection_begin());
                caret_ = anchor_ = selection_begin();
                changed();
            }
            return true;
        case key::del:
            if (anchor_ == caret_ && caret_ < int(text_.size())) anchor_ = after(caret_);
            if (anchor_ != caret_) {
                const int a = selection_begin();
                text_.remove(a, selection_end() - a);
                caret_ = anchor_ = a;
                changed();
            }
            return true;
        case key::enter:
            if (!multiline_) return false;
            type(QStringLiteral("\n"));
            return true;
        default:
            break;
    }
    if (!e.text().isEmpty() && QChar::isPrint(e.text().toUcs4().value(0))) {
        type(e.text());
        return true;
    }
    return false;
}

void text_field::set_preedit(const QString& composing) {
    if (composing == preedit_) return;
    preedit_ = composing;
    relayout();
}

void text_field::commit_input(const QString& text) {
    preedit_.clear();
    if (text.isEmpty()) {
        relayout();
        return;
    }
    type(text);
}

bool text_field::focused() const {
    const stage* s = stage_of();
    return s && s->focus() == this;
}

void text_field::focus() {
    if (auto* s = stage_of()) s->set_focus(this);
}

void text_field::focus_changed(bool in) {
    blink(in);
    if (!in) {
        preedit_.clear();
        relayout();
    }
    invalidate();
}

void text_field::blink(bool restart) {
    if (blinker_) blinker_->cancel();
    blinker_.reset();
    caret_on_ = restart && editable_ && focused();
    if (!caret_on_) return;
    blinker_ = application::current().time().every(this, caret_blink_ms, [this](int) {
        caret_on_ = !caret_on_;
        invalidate();
    });
}

void text_field::on_removed_from_stage() {
    if (blinker_) blinker_->cancel();
    caret_on_ = false;
}

}  // namespace korvel
