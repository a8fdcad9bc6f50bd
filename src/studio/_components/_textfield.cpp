#include "studio/_components/_textfield.h"

#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "studio/_util_functions.h"

#include <QRegularExpression>
#include <algorithm>

namespace korvel {

namespace {

// The hairline drawn around a field with a border.
constexpr rgb BORDER_COLOR = 0x000000;

const _responsive_specs& text_responsive_defaults() {
    static const _responsive_specs d{._enabled = true,
                                     ._ignore_orientation = false,
                                     ._proportional = false,
                                     ._template = id::TAKE_MIN,
                                     ._dynamic_font_size = false};
    return d;
}

textfield_specs merged(const textfield_patch& p) {
    textfield_specs s;
    _update_specs(s, p);
    return s;
}

}  // namespace

_textfield::_textfield(const textfield_patch& specs, const _responsive_specs& responsive)
    : _textfield(merged(specs), responsive) {}

_textfield::_textfield(const textfield_specs& specs, const _responsive_specs& responsive)
    : specs_(specs), responsive_(over(text_responsive_defaults(), responsive)) {
    // The largest size is always three design sizes, whatever the caller gave.
    specs_._max_font_size = 3 * specs_._font_size;
    auto made = make<text_field>();
    field_ = made.get();
    unbuilt_ = std::move(made);
}

QString _textfield::_text() const { return field_->text(); }

void _textfield::_text(const QString& text) {
    if (!built_) {
        specs_._label = text;
        return;
    }
    specs_._label = text;
    field_->set_text(text);
}

void _textfield::_color(rgb color) {
    specs_._color = color;
    field_->set_color(color);
}

void _textfield::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    scale_to_screen();
    if (specs_._font == id::NONE)
        build_password_form();
    else
        build_embedded_form();
}

void _textfield::scale_to_screen() {
    if (!responsive_._enabled.value_or(true)) return;
    const _responsive_specs font_rule{._enabled = true,
                                      ._ignore_orientation = responsive_._ignore_orientation,
                                      ._proportional = responsive_._proportional,
                                      ._template = responsive_._template};
    double size = convert(specs_._font_size, specs_._font_size, font_rule)._width;
    if (size < specs_._min_font_size) size = specs_._min_font_size;
    if (specs_._max_font_size != 0 && size > specs_._max_font_size) size = specs_._max_font_size;
    const double leading = convert(specs_._leading, specs_._leading, font_rule)._width;
    // The box always follows the orientation-dependent factors.
    _responsive_specs box_rule = font_rule;
    box_rule._ignore_orientation = false;
    const converted_size box = convert(specs_._width, specs_._height, box_rule);
    specs_._font_size = size;
    specs_._leading = leading;
    specs_._width = box._width;
    specs_._height = box._height;
}

void _textfield::build_password_form() {
    text_format f;
    f.font = DEVICE_FONT;
    f.size = specs_._font_size;
    f.align = specs_._align;
    field_->set_format(f);
    field_->set_editable(true);
    field_->set_multiline(false);
    field_->set_password(true);
    field_->set_box(specs_._width, specs_._height);
    field_->set_text(_clean_label(specs_._label));
    add_child(std::move(unbuilt_));
}

void _textfield::build_embedded_form() {
    text_format f;
    f.font = specs_._font;
    f.size = specs_._font_size;
    f.bold = specs_._bold;
    f.italic = specs_._italic;
    f.color = specs_._color;
    f.align = specs_._align;
    f.leading = specs_._leading;
    f.letter_spacing = specs_._letterSpacing;
    field_->set_format(f);
    field_->set_editable(specs_._type == field_type::input);
    field_->set_box(specs_._width, specs_._height);
    field_->set_password(specs_._displayAsPassword);
    field_->set_restrict(specs_._restrict);
    if (specs_._html)
        field_->set_html(specs_._label);
    else
        field_->set_text(_clean_label(specs_._label));
    field_->set_multiline(specs_._multiline);
    field_->set_word_wrap(specs_._wordWrap);
    // Set after the text, so that an auto-sized field takes the size of its text.
    field_->set_auto_size(specs_._autosize);
    set_mouse_enabled(specs_._mouseEnabled);
    set_mouse_children(specs_._mouseChildren);
    add_child(std::move(unbuilt_));
    if (specs_._force_height && field_->height() <= specs_._font_size) {
        field_->set_auto_size(auto_size::none);
        field_->set_box_height(1.1 * specs_._font_size);
    }
    if (specs_._border) {
        auto* border = add<shape>();
        border->line(0, BORDER_COLOR);
        border->draw_rect(0, 0, field_->width(), field_->height());
    }
    set_cache_enabled(true);
}

// ---- cleaning ----

namespace {

QString decode_decimal_references(QString text) {
    static const QRegularExpression ref(QStringLiteral("&#([0-9]+);?"));
    // As many replacements as the text held references at the start, each on
    // the first reference then present.
    int count = 0;
    for (auto it = ref.globalMatch(text); it.hasNext(); it.next()) ++count;
    for (int i = 0; i < count; ++i) {
        const auto m = ref.match(text);
        if (!m.hasMatch()) break;
        unsigned code = 0;
        for (QChar d : m.captured(1)) code = (code * 10 + unsigned(d.unicode() - '0')) % 65536;
        text.replace(m.capturedStart(), m.capturedLength(), QString(QChar(char16_t(code))));
    }
    return text;
}

bool reference_name(const QString& name) {
    if (name.isEmpty()) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#';
    });
}

QString decode_named_references(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype semi = text.indexOf(u';', i + 1);
        const QString name = semi < 0 ? QString() : text.mid(i + 1, semi - i - 1);
        // Only a run of letters, digits or "#" is a reference: "Rum & cola; stir" keeps its "&".
        if (semi < 0 || !reference_name(name)) {
            out += c;
            ++i;
            continue;
        }
        if (const auto ch = _textfield::html4_entity(name)) out += *ch;
        i = semi + 1;
    }
    return out;
}

QString remove_tags(QString text) {
    static const QRegularExpression tag(QStringLiteral("<[^<>]+>"));
    return text.remove(tag);
}

}  // namespace

QString _textfield::_clean_label(const QString& text) {
    return remove_tags(decode_named_references(decode_decimal_references(text)));
}

}  // namespace korvel
