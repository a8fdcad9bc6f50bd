#pragma once
// Two short-lived signs of a pour that turn with the device:
//
// - _rotation_amount_display_ui, the pour-amount bubble: a white disc with the
//   amount poured so far, which a glass slot shows in practice and feeds on
//   every pour update; it closes itself 1 s after its last label.
// - _rotation_alert_display_ui, the snap-pour alert: "STOP POUR SNAP" zooming
//   in and out in the middle of the screen for 0.9 s when a jerk of the
//   device stopped the pour.
//
// Both raise ON_DESTROY_ME when they close and then leave their parent.

#include "_module_game/_ai/_game_records.h"
#include "runtime/device/accelerometer.h"
#include "studio/_graphics.h"

namespace korvel {

class _textfield;

// The turn of the screen drawing for an accelerometer reading, in whole
// degrees: 0 near upright (within ±40°), negative when tilted left. A reading
// of zero length counts as upright.
double tilt_angle(const acceleration& reading);

struct amount_display_specs {
    double _width = 80;  // the disc's radius; the text box is twice as wide
    rgb _color_center = 0xFFFFFF;
    rgb _color_line = 0x006DA2;
    double _size_line = 10;
    double _font_size = 40;
    rgb _label_text_color = 0x333333;
    bool _rotation_enabled = true;
};

class _rotation_amount_display_ui : public _graphics {
public:
    explicit _rotation_amount_display_ui(amount_display_specs specs = {});

    // Shows the text and closes the bubble 1 s from now unless labelled again.
    void _set_label(const QString& text);
    node* _display() const { return display_.get(); }
    const amount_display_specs& specs() const { return specs_; }
    // The disc's radius as drawn: `_width` grown with the screen like the text.
    double radius() const { return radius_; }
    // The text shown.
    QString _label_text() const;
    _textfield* label() const { return label_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void on_reading(event& e);
    void check_deadline();

    amount_display_specs specs_;
    double radius_ = 0;
    handle<node> display_;
    handle<_textfield> label_;
    own<accelerometer> sensor_;
    std::shared_ptr<link> deadline_check_;
    std::optional<double> inactivity_deadline_;
    QString pending_text_;
    bool built_ = false;
};

struct alert_display_specs {
    double _font_size = 120;
    rgb _label_text_color = 0xFF9900;
};

class _rotation_alert_display_ui : public _graphics {
public:
    explicit _rotation_alert_display_ui(alert_display_specs specs = {});
    node* _display() const { return display_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void on_reading(event& e);

    alert_display_specs specs_;
    handle<node> display_;
    own<accelerometer> sensor_;
    bool built_ = false;
};

}  // namespace korvel
