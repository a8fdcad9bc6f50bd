#pragma once
// The label widget: a rounded background, an optional icon from the game's
// library and an optional text, laid out by one of eight templates. Buttons
// build each of their looks from a label; toasts, list rows, panels and
// in-game tabs use labels for captions, badges and counters. A label can be
// tinted as a whole without being rebuilt, which is how buttons show their
// pressed, inactive and disabled states.
//
// A label builds itself when it first reaches the stage. By default it
// empties itself when it leaves the stage, so added again it shows nothing.

#include "studio/_graphics.h"

namespace korvel {

class _rectangle;
class _textfield;

// The look of a label: its background, icon, text and custom positions.
struct label_look {
    rectangle_specs _bg{};
    icon_specs _icon{};
    textfield_specs _textfield{};
    custom_pos _custom_pos{};
};
// A look given in part.
struct label_look_patch {
    rectangle_patch _bg{};
    icon_patch _icon{};
    textfield_patch _textfield{};
    custom_pos_patch _custom_pos{};
};
void merge_into(label_look& into, const label_look_patch& given);
void merge_into(label_look_patch& into, const label_look_patch& given);
label_look_patch as_patch(const label_look& full);

struct label_specs {
    QString _id = id::NONE;
    // id::NONE, TEXT_CENTER, TEXT_RIGHT, TEXT_LEFT, CENTER_ICON, ICONTEXT_CENTER,
    // ICONTEXT_UNTOQUEARRIBA or CUSTOM.
    QString _template = id::NONE;
    bool _enabled = true;
    // Carried for buttons.
    bool _activate_on_mouse_up = false;
    // Empty the label when it leaves the stage.
    bool _on_destroy = true;
    rectangle_patch _bg{};
    icon_patch _icon{};
    textfield_patch _textfield{};
    custom_pos_patch _custom_pos{};
};

class _label_regular : public _graphics {
public:
    explicit _label_regular(const label_specs& specs = {}, const _responsive_specs& responsive = {});

    // The label's own defaults of each group, before a caller's patch.
    static label_look default_look();

    // Lays icon and text out again by the template; call it after changing the text.
    void _draw();
    QString _text() const;
    void _text(const QString& text);
    const QString& _id() const { return specs_._id; }
    _rectangle* _mc_bg() const { return bg_.get(); }
    _graphics* _mc_icon() const { return icon_.get(); }
    _textfield* _mc_label() const { return label_.get(); }
    void _enabled(bool v) { specs_._enabled = v; }
    // 0 takes the tint off; any other colour paints the whole background flat in it.
    void _background_color(rgb color);
    // Recolours the whole text; without a text nothing happens.
    void _text_color(rgb color);
    // Makes the background as wide and high as the label is high, lays the
    // given keys over that, stretches the background to it and lays out again.
    void _update_background_size(const rectangle_patch& options = {});

    const label_look& look() const { return look_; }
    const QString& layout_template() const { return specs_._template; }

protected:
    void on_added_to_stage() override;
    void on_removed_from_stage() override;
    void on_destroy() override;

private:
    void build();
    void empty();

    label_specs specs_;
    label_look look_;
    _responsive_specs responsive_;
    handle<_rectangle> bg_;
    handle<_graphics> icon_;
    handle<_textfield> label_;
    bool built_ = false;
};

}  // namespace korvel
