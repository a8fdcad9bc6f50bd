#pragma once
// The text widget of the game: one text field inside a display-base
// container. Every caption, title, amount and message on screen is one,
// directly or inside a label or button.
//
// It sets font, size, colour and box from its specs, scales the font size,
// line spacing and box with the screen when it first reaches the stage,
// clamps the font size (at most three times the design size), keeps boxes
// too small for their font 1.1 font sizes high, and cleans its first text:
// decimal character references, then the named references of HTML 4.01, then
// tags. A `_font` of id::NONE gives the password box in the device's plain font.
//
// Text written later through _text() is shown as it is: a player's or the
// network's text is never markup.

#include "studio/_graphics.h"

namespace korvel {

class text_field;

class _textfield : public _graphics {
public:
    explicit _textfield(const textfield_patch& specs = {}, const _responsive_specs& responsive = {});
    // Over a full record, for widgets that resolved their own defaults first.
    explicit _textfield(const textfield_specs& specs, const _responsive_specs& responsive = {});

    // The field's current text.
    QString _text() const;
    // Shows the text as it is. Before the field is built it becomes the first
    // text, and is cleaned then.
    void _text(const QString& text);
    // Recolours the whole text.
    void _color(rgb color);
    // The text field inside, for its text width, auto-size, keys and focus.
    text_field* _tf() const { return field_; }
    // Has no effect; kept so that owners can treat every widget alike.
    void _enabled(bool) {}
    // The options after the merge (and, once built, after scaling).
    const textfield_specs& specs() const { return specs_; }

    // The first-text cleaning: decimal references, named references, tags.
    static QString _clean_label(const QString& text);
    // The character of an HTML 4.01 named reference, or null when it is none.
    static std::optional<QChar> html4_entity(const QString& name);
    static int html4_entity_count();

    // The device's plain font, used by the password form.
    static inline const QString DEVICE_FONT = QStringLiteral("secondary_font");

protected:
    void on_added_to_stage() override;

private:
    void scale_to_screen();
    void build_password_form();
    void build_embedded_form();

    textfield_specs specs_;
    _responsive_specs responsive_;
    own<node> unbuilt_;
    text_field* field_ = nullptr;
    bool built_ = false;
};

}  // namespace korvel
