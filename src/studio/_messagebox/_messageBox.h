#pragma once
// The game popups: the dark, animated message panels of the career game. The
// shell makes one from a popup request, adds it above the screen and hands
// its answer to the requester. A popup zooms in, waits for a touch on one of
// its buttons, fades out and answers once with ON_MESSAGEBOX_PRESS_BUTTON
// {_label: the caption of the pressed button} (a _popup_answer), then takes
// itself away. One destroyed before it answers never answers.
//
// This base holds the popup's keys, draws the backdrop and the panel, makes
// the buttons, runs both animations, offers a share button and makes the
// texts and rules of the content; each class builds its own content.
// Gaps in device pixels (between buttons, above the share button) are not
// scaled; boxes, fonts and rules scale by the smaller screen factor.

#include "runtime/text/text_format.h"
#include "studio/_graphics.h"
#include "studio/_messagebox/_messagebox_request.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class shape;
class text_field;
class _button_regular;

// Every key of a game popup, with the base defaults.
struct _popup_specs {
    QString _template = id::NONE;
    QString _anim_template = id::ZOOM_OUT;
    bool _main_bg_show_anim = true;
    bool _main_bg_hide_anim = true;
    _position_specs _popup_x_pos{._px = QStringLiteral("0%"), ._bound = id::center_X};
    _position_specs _popup_y_pos{._px = QStringLiteral("0%"), ._bound = id::center_Y};
    // Device pixels; the full screen when absent.
    std::optional<double> _main_bg_width{}, _main_bg_height{};
    rgb _main_bg_line_color = 0x000000;
    rgb _main_bg_start_color = 0x000000, _main_bg_end_color = 0x000000;
    double _main_bg_radius = 0;
    double _main_bg_alpha = 0.8;
    bool _alert_bg_visible = true;
    double _alert_bg_width = 400, _alert_bg_height = 300;
    double _alert_bg_line_width = 2;
    rgb _alert_bg_line_color = 0x000000;
    rgb _alert_bg_start_color = 0x000000, _alert_bg_end_color = 0x333333;
    // Corner ellipse width and height, pixels.
    double _alert_bg_radius = 20;
    double _alert_bg_alpha = 0.9;
    QString _msg_font = QStringLiteral("font_main");
    double _msg_font_size = 35;
    rgb _msg_font_color = 0xFFFFFF;
    text_align _msg_font_align = text_align::center;
    double _msg_width = 350, _msg_height = 200;
    QString _label = QStringLiteral("NO MESSAGE SET");
    QStringList _btns_label{QStringLiteral("OK")};
    double _btn_width = 150, _btn_height = 70;
    double _btn_label_size = 30;
    rgb _btn_label_text_color = 0xFFFFFF;
    rgb _btn_bg_line_color = 0x666666;
    rgb _btn_bg_start_color = 0x666666, _btn_bg_end_color = 0x333333;
    bool _social_btn_enabled = false;
    QString _facebook_post_message = QStringLiteral("facebook message");
    QString _facebook_post_link{};
};

// A popup's look of one class: its panel height, place and backdrop fades.
struct popup_class_look {
    double panel_height = 300;
    _position_specs y_pos{._px = QStringLiteral("0%"), ._bound = id::center_Y};
    bool backdrop_in = true;
    bool backdrop_out = true;
};

// Options of _get_text(); each defaults to the popup's own key.
struct popup_text_specs {
    std::optional<double> _msg_width{}, _msg_height{}, _msg_font_size{};
    std::optional<rgb> _msg_font_color{};
    std::optional<text_align> _msg_font_align{};
    std::optional<QString> _label{};
};

// Options of _get_line(): a rule from (0, 0) to (_width, _height).
struct popup_line_specs {
    std::optional<double> _width{};
    double _height = 0;
    rgb _color = 0xFF9900;
    double _thin = 3;
    double _alpha = 1;
};

namespace _messagebox {

class _messageBox : public _graphics {
public:
    // The keys of a request laid over a class's look.
    _messageBox(const _messagebox_request& request, const popup_class_look& look);
    ~_messageBox() override;

    // The keys as collected from the request; dropped once built.
    std::optional<_popup_specs> _user_specs;
    // The effective keys once the popup is on the display.
    _popup_specs _msg_specs{};

    shape* _main_bg() const { return main_bg_.get(); }
    _graphics* _alert_popup() const { return panel_.get(); }
    _graphics* _message_holder() const { return message_holder_.get(); }
    _graphics* button_holder() const { return row_.get(); }
    const std::vector<handle<_button_regular>>& buttons() const { return buttons_; }
    bool closing() const { return closing_; }

    void _opening_animation();
    _graphics* _get_social_buttons();
    own<shape> _get_line(const popup_line_specs& specs = {}) const;
    own<text_field> _get_text(const popup_text_specs& specs = {}) const;
    void _create_buttons();
    void _create_background();
    void _create_alert_background();

    // The orange and grey rules of the content.
    static popup_line_specs grey_rule() { return {._color = 0x666666, ._thin = 1}; }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;
    // Builds the class's content into the panel (the panel is hidden meanwhile).
    virtual void build_content() = 0;
    // Adds a node to the panel, centred across it, with its top at `top`; returns its bottom.
    double stack(node* n, double top);
    double panel_width() const;
    double panel_height() const;

private:
    void build();
    void place_panel(double scale);
    void on_button_down(event& e);
    void answer(const QString& label);
    void post_share();

    popup_class_look look_;
    bool built_ = false;
    bool closing_ = false;
    handle<shape> main_bg_;
    handle<_graphics> panel_;
    handle<_graphics> message_holder_;
    handle<_graphics> row_;
    std::vector<handle<_button_regular>> buttons_;
    std::shared_ptr<link> pending_;
    point placed_;
};

}  // namespace _messagebox

// The regular popup: a message, and a share button when asked for.
class _regular_messageBox : public _messagebox::_messageBox {
public:
    explicit _regular_messageBox(const _messagebox_request& request);
    static popup_class_look look() { return {}; }

protected:
    void build_content() override;
};

}  // namespace korvel
