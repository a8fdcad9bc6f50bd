#pragma once
// Widget options. Every widget, popup and panel is configured by one record
// laid over the widget's own defaults. A record's member defaults are the
// widget's defaults, so a caller names only what differs:
//
//     _label_regular(label_specs{._template = id::TEXT_CENTER, ._textfield = {._label = caption}});
//
// Groups inside a record (a label's background, its text, a button's looks)
// are given as patches: every member is optional, and a patch changes only
// what it holds, so `._bg = {._width = 300}` keeps the widget's own height,
// colours and corners. Corner radii merge by position: [5, 5] over
// [20, 20, 20, 20] gives [5, 5, 20, 20].
//
// Each group is written once as a field list; the list makes the full record
// (the defaults), its patch, the merge and the patch of a full record.

#include "runtime/display/geometry.h"
#include "runtime/text/text_format.h"
#include "studio/_vocabulary.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvel {

namespace id {
// Edges and centre lines of the position rule, and the anchors of an object.
inline const QString from_L = QStringLiteral("#_from_L");
inline const QString from_R = QStringLiteral("#_from_R");
inline const QString from_T = QStringLiteral("#_from_T");
inline const QString from_B = QStringLiteral("#_from_B");
inline const QString center_X = QStringLiteral("#_center_X");
inline const QString center_Y = QStringLiteral("#_center_Y");
inline const QString left = QStringLiteral("#_left");
inline const QString right = QStringLiteral("#_right");
inline const QString top = QStringLiteral("#_top");
inline const QString bottom = QStringLiteral("#_bottom");
inline const QString center = QStringLiteral("#_center");
}  // namespace id

// A given value replaces the default; an absent one leaves it.
template <class T, class U>
void lay_over(T& into, const std::optional<U>& given) {
    if (given) into = *given;
}

// Arrays merge by index: the positions given replace the defaults' elements,
// later defaults stay, further given elements are appended.
template <class T>
void lay_over(std::vector<T>& into, const std::vector<T>& given) {
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (i < into.size())
            into[i] = given[i];
        else
            into.push_back(given[i]);
    }
}

#define KORVEL_SPEC_FULL(T, NAME, DEFAULT) T NAME = DEFAULT;
#define KORVEL_SPEC_PATCH(T, NAME, DEFAULT) std::optional<T> NAME{};
#define KORVEL_SPEC_MERGE(T, NAME, DEFAULT) lay_over(into.NAME, given.NAME);
#define KORVEL_SPEC_AS_PATCH(T, NAME, DEFAULT) p.NAME = full.NAME;
#define KORVEL_LIST_FULL(T, NAME, ...) std::vector<T> NAME = {__VA_ARGS__};
#define KORVEL_LIST_PATCH(T, NAME, ...) std::vector<T> NAME{};
#define KORVEL_LIST_MERGE(T, NAME, ...) lay_over(into.NAME, given.NAME);
#define KORVEL_LIST_AS_PATCH(T, NAME, ...) p.NAME = full.NAME;

// Declares RECORD (the full record), PATCH, merge_into(RECORD&, const PATCH&)
// and as_patch(const RECORD&) from one field list.
#define KORVEL_SPEC_GROUP(RECORD, PATCH, FIELDS)                                                              \
    struct RECORD {                                                                                           \
        FIELDS(KORVEL_SPEC_FULL, KORVEL_LIST_FULL)                                                            \
    };                                                                                                        \
    struct PATCH {                                                                                            \
        FIELDS(KORVEL_SPEC_PATCH, KORVEL_LIST_PATCH)                                                          \
    };                                                                                                        \
    inline void merge_into(RECORD& into, const PATCH& given) { FIELDS(KORVEL_SPEC_MERGE, KORVEL_LIST_MERGE) } \
    inline void merge_into(PATCH& into, const PATCH& given) { FIELDS(KORVEL_SPEC_MERGE, KORVEL_LIST_MERGE) }  \
    inline PATCH as_patch(const RECORD& full) {                                                               \
        PATCH p;                                                                                              \
        FIELDS(KORVEL_SPEC_AS_PATCH, KORVEL_LIST_AS_PATCH)                                                    \
        return p;                                                                                             \
    }

// The merge of a patch into an optional slot of a patch: both present merge.
template <class T>
void lay_over(std::optional<T>& into, const std::optional<T>& given) {
    if (given) into = *given;
}

// ---- the shared groups ----

// A rounded rectangle: the background of labels, buttons, inputs and panels.
// Sizes are design units; the outline is in screen pixels. Radii are in the
// order top-left, top-right, bottom-left, bottom-right.
#define KORVEL_RECTANGLE_FIELDS(X, L)                                \
    X(QString, _id, QString())                                       \
    X(double, _width, 100)                                           \
    X(double, _height, 100)                                          \
    X(double, _line_stroke, 0)                                       \
    X(rgb, _line_color, 0x000000)                                    \
    X(double, _line_alpha, 0)                                        \
    X(rgb, _start_color, 0x000000)                                   \
    X(rgb, _end_color, 0x000000)                                     \
    X(double, _start_alpha, 1)                                       \
    X(double, _end_alpha, 1)                                         \
    L(double, _radius, 0, 0, 0, 0)                                   \
    X(QString, _type, id::SOLID)                                     \
    /* carried for the text input: its flat colour while disabled */ \
    X(rgb, _disable_color, 0x000000)
KORVEL_SPEC_GROUP(rectangle_specs, rectangle_patch, KORVEL_RECTANGLE_FIELDS)

// The icon of a label: the class name of a library clip, or id::NONE.
#define KORVEL_ICON_FIELDS(X, L)  \
    X(QString, _symbol, id::NONE) \
    X(double, _alpha, 1)
KORVEL_SPEC_GROUP(icon_specs, icon_patch, KORVEL_ICON_FIELDS)

// How the text field reacts: a caption, or a box the player types in.
enum class field_type { dynamic, input };

// A text field. Sizes are design units, scaled by the layout rule when the
// field reaches the stage. `_font` is a game font name; id::NONE asks for the
// password form in the device's plain font. `_restrict` empty allows every
// character.
#define KORVEL_TEXTFIELD_FIELDS(X, L)                                                \
    X(QString, _font, QStringLiteral("font_main"))                                   \
    X(double, _font_size, 20)                                                        \
    X(double, _min_font_size, 0)                                                     \
    X(double, _max_font_size, 0)                                                     \
    X(bool, _embebed_font, true)                                                     \
    X(bool, _bold, false)                                                            \
    X(bool, _italic, false)                                                          \
    X(bool, _border, false)                                                          \
    X(rgb, _color, 0x000000)                                                         \
    X(text_align, _align, text_align::center)                                        \
    X(double, _leading, 0)                                                           \
    X(double, _letterSpacing, 0)                                                     \
    X(QString, _label, QStringLiteral("..."))                                        \
    X(auto_size, _autosize, auto_size::none)                                         \
    X(QString, _antialias, QStringLiteral("advanced"))                               \
    X(bool, _multiline, false)                                                       \
    X(bool, _wordWrap, false)                                                        \
    X(bool, _selectable, false)                                                      \
    X(bool, _mouseEnabled, false)                                                    \
    X(bool, _mouseChildren, false)                                                   \
    X(double, _width, 240)                                                           \
    X(double, _height, 25)                                                           \
    X(bool, _force_height, true)                                                     \
    X(field_type, _type, field_type::dynamic)                                        \
    X(bool, _html, false)                                                            \
    X(bool, _displayAsPassword, false)                                               \
    X(double, _sharpness, -100)                                                      \
    X(double, _thickness, 50)                                                        \
    X(QString, _restrict, QString())                                                 \
    X(bool, _needsSoftKeyboard, false)                                               \
    X(bool, _enabled, true)                                                          \
    X(bool, _cacheasbitmap, true)                                                    \
    /* carried for labels: a vertical nudge of the text (an offset text) */          \
    X(QString, _y_adjust, QStringLiteral("0%"))                                      \
    X(double, _alpha, 1)                                                             \
    /* carried for the text input: its placeholder and flat colour while disabled */ \
    X(QString, _default_label, QStringLiteral("..."))                                \
    X(rgb, _disable_color, 0xFFFFFF)
KORVEL_SPEC_GROUP(textfield_specs, textfield_patch, KORVEL_TEXTFIELD_FIELDS)

// One position of the layout rule: an offset text and the bound it is measured from.
#define KORVEL_POSITION_FIELDS(X, L)      \
    X(QString, _px, QStringLiteral("0%")) \
    X(QString, _bounds, id::from_L)
KORVEL_SPEC_GROUP(position_record, position_patch, KORVEL_POSITION_FIELDS)

struct xy_position {
    position_record x{};
    position_record y{._bounds = id::from_T};
};
struct xy_position_patch {
    position_patch x{};
    position_patch y{};
};
inline void merge_into(xy_position& into, const xy_position_patch& given) {
    merge_into(into.x, given.x);
    merge_into(into.y, given.y);
}
inline void merge_into(xy_position_patch& into, const xy_position_patch& given) {
    merge_into(into.x, given.x);
    merge_into(into.y, given.y);
}

// Where the "#_CUSTOM" label template puts the icon and the text.
struct custom_pos {
    xy_position _icon{};
    xy_position _label{};
};
struct custom_pos_patch {
    xy_position_patch _icon{};
    xy_position_patch _label{};
};
inline void merge_into(custom_pos& into, const custom_pos_patch& given) {
    merge_into(into._icon, given._icon);
    merge_into(into._label, given._label);
}
inline void merge_into(custom_pos_patch& into, const custom_pos_patch& given) {
    merge_into(into._icon, given._icon);
    merge_into(into._label, given._label);
}
inline custom_pos_patch as_patch(const custom_pos& full) {
    custom_pos_patch p;
    p._icon.x = as_patch(full._icon.x);
    p._icon.y = as_patch(full._icon.y);
    p._label.x = as_patch(full._label.x);
    p._label.y = as_patch(full._label.y);
    return p;
}

// The layout rule's options for a size conversion; each widget has its own
// defaults, and a caller's keys replace them one level deep. `_width` and
// `_height` default to the object's current size.
#define KORVEL_RESPONSIVE_FIELDS(X, L)         \
    X(double, _width, 0)                       \
    X(double, _height, 0)                      \
    X(bool, _enabled, true)                    \
    X(bool, _ignore_orientation, false)        \
    X(bool, _proportional, false)              \
    X(QString, _template, id::TAKE_MIN)        \
    /* carried: no effect on the conversion */ \
    X(QString, _orientation_scale, id::FREE)   \
    X(bool, _dynamic_font_size, false)

// All members optional: what a caller leaves out takes the widget's default.
struct _responsive_specs {
    KORVEL_RESPONSIVE_FIELDS(KORVEL_SPEC_PATCH, KORVEL_LIST_PATCH)
};
inline void merge_into(_responsive_specs& into, const _responsive_specs& given) {
    KORVEL_RESPONSIVE_FIELDS(KORVEL_SPEC_MERGE, KORVEL_LIST_MERGE)
}
// `given` laid over `defaults`.
inline _responsive_specs over(_responsive_specs defaults, const _responsive_specs& given) {
    merge_into(defaults, given);
    return defaults;
}

// Options merge: the caller's patch laid over the defaults, in place; the
// defaults are returned.
template <class Record, class Patch>
Record& _update_specs(Record& defaults, const Patch& given) {
    merge_into(defaults, given);
    return defaults;
}

}  // namespace korvel
