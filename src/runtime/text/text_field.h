#pragma once
// A text field: a box of text in the game's fonts, for labels and for input.
//
// Text is plain by default; set_html() takes the small HTML subset of the
// game's own texts (text from a player or the network is never markup). The
// box has a 2-pixel gutter on every side, as the game's layouts expect, and
// the field measures as its whole box. Auto-size fits the box to the text;
// word wrap breaks lines at the box's width. Leading may be negative.
//
// An editable field takes keys while it has the stage's focus: it shows a
// caret, keeps a selection, masks a password, limits its length and the
// characters allowed, and shows input-method text being composed.

#include "runtime/display/node.h"
#include "runtime/input/input_events.h"
#include "runtime/text/markup.h"
#include "runtime/text/text_format.h"

#include <memory>

namespace korvel {

namespace text_events {
// The player changed the text of an editable field.
inline const QString CHANGE = QStringLiteral("change");
inline const QString FOCUS_IN = QStringLiteral("focusIn");
inline const QString FOCUS_OUT = QStringLiteral("focusOut");
}  // namespace text_events

// Width of the empty border inside a text field's box.
inline constexpr double text_gutter = 2;

struct text_layout_data;

class text_field : public node {
public:
    text_field();
    explicit text_field(const text_format& format);
    ~text_field() override;

    // ---- content ----
    // Plain text, shown as it is.
    void set_text(const QString& text);
    void append_text(const QString& text);
    const QString& text() const { return text_; }
    // Text in the HTML subset; text() then gives it without the tags.
    void set_html(const QString& html);
    bool is_html() const { return html_; }
    // The text as drawn: masked for a password, with input-method text at the caret.
    QString shown_text() const;

    // ---- look ----
    const text_format& format() const { return format_; }
    void set_format(const text_format& f);
    void set_font(const QString& game_font);
    void set_size(double pixels);
    void set_color(rgb color);
    void set_bold(bool v);
    void set_italic(bool v);
    void set_align(text_align a);
    void set_leading(double pixels);
    void set_letter_spacing(double pixels);

    // ---- box ----
    // The box in the field's own units (before scaling); the text lays out in it.
    void set_box(double width, double height);
    void set_box_width(double width);
    void set_box_height(double height);
    double box_width() const { return box_w_; }
    double box_height() const { return box_h_; }
    void set_auto_size(enum auto_size a);
    enum auto_size auto_size() const { return auto_size_; }
    void set_word_wrap(bool v);
    bool word_wrap() const { return word_wrap_; }
    void set_multiline(bool v);
    bool multiline() const { return multiline_; }

    // ---- metrics ----
    // Size of the laid-out text without the gutter.
    double text_width() const;
    double text_height() const;
    int line_count() const;
    // The first line shown (1-based) and the largest value it can take.
    int scroll() const { return scroll_; }
    void set_scroll(int line);
    int max_scroll() const;
    // Text of one line (0-based).
    QString line_text(int line) const;

    // ---- editing ----
    void set_editable(bool v);
    bool editable() const { return editable_; }
    void set_password(bool v);
    bool password() const { return password_; }
    // Longest text the player can type; 0 is no limit.
    void set_max_chars(int n);
    int max_chars() const { return max_chars_; }
    // Characters the player may type: ranges like "a-z0-9", a ^ excludes what
    // follows, a backslash escapes. Empty allows everything.
    void set_restrict(const QString& allowed);
    const QString& restrict() const { return restrict_; }
    int caret() const { return caret_; }
    void set_caret(int index);
    // The selection from anchor to caret; equal when nothing is selected.
    void set_selection(int anchor, int caret);
    int selection_begin() const { return std::min(anchor_, caret_); }
    int selection_end() const { return std::max(anchor_, caret_); }
    QString selected_text() const;
    // The caret position nearest a point in the field's own coordinates.
    int index_at(point local) const;
    // Types text at the caret, replacing the selection, as the player would.
    void type(const QString& text);
    // Handles one key while focused; returns whether the field used it.
    bool take_key(const key_event& e);
    // Input-method text being composed at the caret, shown but not yet in text().
    void set_preedit(const QString& composing);
    const QString& preedit() const { return preedit_; }
    // Ends composing with `text` typed.
    void commit_input(const QString& text);
    bool focused() const;
    // Takes the stage's focus.
    void focus();

    rect content_bounds() const override;

protected:
    void paint_content(QPainter& painter) override;
    bool has_content() const override { return true; }
    rect ink_bounds() const override;
    void on_removed_from_stage() override;

private:
    friend class stage;
    void focus_changed(bool in);
    void changed();
    void relayout();
    void fit_box();
    bool allowed(QChar c) const;
    int caret_line() const;
    void blink(bool restart);

    QString text_;
    bool html_ = false;
    std::vector<styled_run> runs_;
    text_format format_;
    double box_w_ = 100, box_h_ = 100;
    enum auto_size auto_size_ = auto_size::none;
    bool word_wrap_ = false;
    bool multiline_ = false;
    bool editable_ = false;
    bool password_ = false;
    int max_chars_ = 0;
    QString restrict_;
    int caret_ = 0, anchor_ = 0;
    QString preedit_;
    int scroll_ = 1;
    bool caret_on_ = false;
    std::shared_ptr<link> blinker_;
    std::unique_ptr<text_layout_data> layout_;
};

}  // namespace korvel
