#pragma once
// A toast: one label shown on top of a container (the stage) for a while,
// then faded out and removed. The connectivity monitor says "no internet"
// with it, and the head-to-head screens report their progress with it.
//
// Toasts own themselves: show() puts one up and the caller may forget it.
// Owners that keep one toast at a time destroy() the previous one first.

#include "studio/_components/_label_regular.h"

namespace korvel {

struct alert_specs {
    // The container the toast goes on, above its other children (required).
    node* _stage = nullptr;
    // Where the toast's top edge goes: an offset from the top of the screen.
    QString _pos_y = QStringLiteral("80%");
    // Seconds at full opacity before the fade.
    double _time = 2;
    QString _template = id::TEXT_CENTER;
    // The box and the text; a key given replaces that key of the toast's own.
    rectangle_patch _bg{};
    textfield_patch _textfield{};
};

class _short_lived_alert : public _graphics {
public:
    // Shows a toast at once; without a `_stage` nothing shows and the handle is empty.
    static handle<_short_lived_alert> show(const alert_specs& specs);

    static constexpr double FADE_SECONDS = 1;

    // The toast's own box and text, before a caller's keys.
    static rectangle_patch default_box();
    static textfield_patch default_text();

    _label_regular* label() const { return label_.get(); }

protected:
    void on_destroy() override;

private:
    friend own<_short_lived_alert> make<_short_lived_alert>(const alert_specs&);
    explicit _short_lived_alert(const alert_specs& specs);
    void put_up(const alert_specs& specs);

    handle<_label_regular> label_;
    bool ending_ = false;
};

}  // namespace korvel
