#pragma once
// The single-line text input of the widget kit: a rounded box with an
// editable text field in it. It shows a placeholder until the player focuses
// it, masks a password only once the placeholder is gone, ends editing on
// Enter, tells whether anything was typed, and lifts the screen when the soft
// keyboard would cover it (not on iOS). The account screens build their user
// name, e-mail, name and password fields with it.
//
// Raises ON_FOCUS_IN and ON_FOCUS_OUT, and ON_UPDATE after every change the
// player makes to the text.

#include "studio/_graphics.h"

#include <memory>
#include <vector>

namespace korvel {

class _rectangle;
class _textfield;

namespace _components {

struct input_specs {
    // false: the disabled look, no editing.
    bool _enabled = true;
    // Tap mode: shown disabled, editable only after a short tap.
    bool _activate_on_mouse_up = false;
    // The box and the text; a key given replaces that key of the input's own.
    rectangle_patch _bg{};
    textfield_patch _textfield{};
};

class _input_text : public _graphics {
public:
    explicit _input_text(const input_specs& specs = {}, const _responsive_specs& responsive = {});

    static rectangle_specs default_box();
    static textfield_specs default_text();

    // The text in the field (the placeholder while untouched). Setting it raises nothing.
    QString _text() const;
    void _text(const QString& text);
    text_field* _tf() const;
    // Valid once the input is on the stage.
    void _enabled(bool v);
    // False for the untouched first text, the empty text and white space only.
    bool validText() const;

    // How long the keyboard must have been up before the screen is lifted.
    static constexpr double LIFT_DELAY_SECONDS = 0.5;
    static constexpr double LIFT_SECONDS = 0.3;
    // A tap that enables an input in tap mode is shorter than this.
    static constexpr double TAP_MS = 200;

    const rectangle_specs& box_specs() const { return box_; }
    const textfield_specs& text_specs() const { return text_; }

protected:
    void on_added_to_stage() override;

private:
    void build();
    void focused();
    void unfocused();
    void key_pressed(event& e);
    void changed();
    void keyboard_shown();
    void lift();
    void lower();
    void pressed();
    void released();

    input_specs specs_;
    rectangle_specs box_;
    textfield_specs text_;
    _responsive_specs responsive_;
    handle<_rectangle> bg_;
    handle<_textfield> text_component_;
    std::shared_ptr<link> pending_lift_;
    // What this input lifted, and from where, so that lowering undoes only that.
    struct lifted {
        handle<node> child;
        double from_y = 0;
    };
    std::vector<lifted> lifted_;
    double press_time_ = 0;
    bool built_ = false;
};

}  // namespace _components
}  // namespace korvel
