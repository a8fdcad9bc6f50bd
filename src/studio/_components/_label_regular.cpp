#include "studio/_components/_label_regular.h"

#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "studio/_util_functions.h"

#include <cmath>

namespace korvel {

void merge_into(label_look& into, const label_look_patch& given) {
    merge_into(into._bg, given._bg);
    merge_into(into._icon, given._icon);
    merge_into(into._textfield, given._textfield);
    merge_into(into._custom_pos, given._custom_pos);
}

void merge_into(label_look_patch& into, const label_look_patch& given) {
    merge_into(into._bg, given._bg);
    merge_into(into._icon, given._icon);
    merge_into(into._textfield, given._textfield);
    merge_into(into._custom_pos, given._custom_pos);
}

label_look_patch as_patch(const label_look& full) {
    return {as_patch(full._bg), as_patch(full._icon), as_patch(full._textfield), as_patch(full._custom_pos)};
}

label_look _label_regular::default_look() {
    label_look look;
    _update_specs(look._bg, rectangle_patch{._width = 200, ._height = 50, ._radius = {20, 20, 20, 20}});
    _update_specs(look._textfield, textfield_patch{._font = QStringLiteral("_primary_font"),
                                                   ._font_size = 34,
                                                   ._bold = false,
                                                   ._border = false,
                                                   ._color = 0xFFFFFF,
                                                   ._align = text_align::left,
                                                   ._leading = 10,
                                                   ._label = QStringLiteral("LABEL"),
                                                   ._autosize = auto_size::none,
                                                   ._multiline = false,
                                                   ._wordWrap = false,
                                                   ._width = 0,
                                                   ._height = 0,
                                                   ._y_adjust = QStringLiteral("0%"),
                                                   ._alpha = 1});
    return look;
}

_label_regular::_label_regular(const label_specs& specs, const _responsive_specs& responsive)
    : specs_(specs),
      look_(default_look()),
      responsive_(
          over({._enabled = true, ._proportional = false, ._template = id::TAKE_MIN, ._orientation_scale = id::FREE},
               responsive)) {
    merge_into(look_, label_look_patch{specs._bg, specs._icon, specs._textfield, specs._custom_pos});
}

void _label_regular::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _label_regular::on_removed_from_stage() {
    if (specs_._on_destroy) empty();
}

void _label_regular::on_destroy() {
    empty();
    _graphics::on_destroy();
}

void _label_regular::build() {
    bg_ = add<_rectangle>(look_._bg, responsive_);
    if (look_._icon._symbol != id::NONE) {
        auto* icon = add<_graphics>(look_._icon._symbol);
        icon->_responsive_size({._proportional = true});
        icon->set_alpha(look_._icon._alpha);
        icon_ = icon;
    }
    if (!look_._textfield._label.isEmpty()) label_ = add<_textfield>(look_._textfield, responsive_);
    _draw();
    set_cache_enabled(true);
}

void _label_regular::empty() {
    bg_.reset();
    icon_.reset();
    label_.reset();
    remove_children();
}

void _label_regular::_draw() {
    _rectangle* bg = bg_.get();
    if (!bg) return;
    _graphics* icon = icon_.get();
    _textfield* text = label_.get();
    const double bw = bg->width(), bh = bg->height();
    const double iw = icon ? icon->width() : 0, ih = icon ? icon->height() : 0;
    double lw = 0, lh = 0, a = 0;
    if (text) {
        text->_tf()->set_auto_size(look_._textfield._autosize);
        lw = text->width();
        lh = text->height();
        a = _get_converted_pos(
            {._px = look_._textfield._y_adjust, ._bound = id::from_T, ._holder_height = bh, ._obj_height = 0});
    }
    // The position rule with the background as holder and a child as object.
    const auto along_x = [&](const QString& px, const QString& bound, double object_width) {
        return double(_get_converted_pos(
            {._px = px, ._bound = bound, ._holder_width = bw, ._holder_height = bh, ._obj_width = object_width}));
    };
    const auto along_y = [&](const QString& px, const QString& bound, double object_height) {
        return double(_get_converted_pos(
            {._px = px, ._bound = bound, ._holder_width = bw, ._holder_height = bh, ._obj_height = object_height}));
    };
    const double text_middle = bh / 2 - lh / 2 + a;
    const double icon_middle = double(truncate_to_integer(bh / 2) - truncate_to_integer(ih / 2));
    const QString& t = specs_._template;

    if (t == id::NONE) {
        if (text) text->set_y(text_middle);
    } else if (t == id::TEXT_CENTER) {
        if (text) text->move_to(along_x(QStringLiteral("0%"), id::center_X, lw), text_middle);
    } else if (t == id::TEXT_RIGHT || t == id::TEXT_LEFT) {
        const QString& text_bound = t == id::TEXT_RIGHT ? id::from_R : id::from_L;
        const QString& icon_bound = t == id::TEXT_RIGHT ? id::from_L : id::from_R;
        if (text) text->move_to(along_x(QStringLiteral("3%"), text_bound, lw), text_middle);
        if (icon) icon->move_to(along_x(QStringLiteral("3%"), icon_bound, iw), icon_middle);
    } else if (t == id::CENTER_ICON) {
        if (text) text->move_to(along_x(QStringLiteral("0%"), id::center_X, lw), along_y("0%", id::from_B, lh));
        if (icon) icon->move_to(bw / 2 - iw / 2, bh / 2 - ih / 2);
    } else if (t == id::ICONTEXT_CENTER || t == id::ICONTEXT_UNTOQUEARRIBA) {
        // Icon and text form one group centred on the background, 2 % of the screen width apart.
        const double gap = _get_converted_pos({._px = QStringLiteral("2%"), ._bound = id::from_L, ._obj_width = 0});
        const double g = along_x(QStringLiteral("0%"), id::center_X, lw + iw + gap);
        const bool on_top = t == id::ICONTEXT_UNTOQUEARRIBA;
        const double top = along_y(QStringLiteral("15%"), id::from_T, 0);
        if (icon) icon->move_to(g, on_top ? top : icon_middle);
        if (text) text->move_to(g + iw + gap, on_top ? top : bh / 2 - lh / 2);
    } else if (t == id::CUSTOM) {
        const auto place = [&](node* child, const xy_position& pos) {
            if (!child) return;
            child->move_to(along_x(pos.x._px, pos.x._bounds, child->width()),
                           along_y(pos.y._px, pos.y._bounds, child->height()));
        };
        place(icon, look_._custom_pos._icon);
        place(text, look_._custom_pos._label);
    }
}

QString _label_regular::_text() const { return label_ ? label_->_text() : QString(); }

void _label_regular::_text(const QString& text) {
    if (label_) label_->_text(text);
}

void _label_regular::_background_color(rgb color) {
    if (!bg_) return;
    bg_->set_colors(color == 0 ? color_transform{} : color_transform::tint(color, 1));
}

void _label_regular::_text_color(rgb color) {
    if (!label_) return;
    look_._textfield._color = color;
    label_->_color(color);
}

void _label_regular::_update_background_size(const rectangle_patch& options) {
    look_._bg._width = height();
    look_._bg._height = height();
    merge_into(look_._bg, options);
    if (bg_) {
        bg_->set_width(look_._bg._width);
        bg_->set_height(look_._bg._height);
    }
    _draw();
}

}  // namespace korvel
