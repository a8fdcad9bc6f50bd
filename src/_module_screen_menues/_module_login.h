#pragma once
// The sign-in overlay: the full-screen frame through which a player becomes
// the signed-in user of the device. The main menu lays it on the stage while
// no account is marked signed in. Its one result is a `_user` row marked
// signed in, written by the overlay itself, followed by ON_CHANGE_SCREEN
// {_btn "#_SHOW_MAIN_MENU"} raised on the overlay.
//
// Views slide in and out inside a clipped window of the frame: an element
// enters from the top (or, for a view's bottom button, from the bottom) to
// its place, and leaves the same way; the next view enters when the leaving
// bottom button has arrived. This frame carries the main view (sign in, sign
// up, guest and the two social marks); the account views join it by
// add_view().

#include "studio/_graphics.h"

#include <map>
#include <vector>

namespace korvel {

class _button_regular;
class _message_box_default;
class _title_bar_ui;

class _module_login : public _graphics {
public:
    _module_login();

    // One element of a view and the top edge it slides to, in percent of the screen height.
    struct view_element {
        handle<node> element;
        double target_percent = 0;
        bool from_bottom = false;
    };
    // Registers a view under an id; its elements are added to the clipped window.
    void add_view(const QString& view_id, std::vector<view_element> elements);
    // Lets the shown view leave and the named one enter; an unknown id keeps the view shown.
    void show_view(const QString& view_id);
    const QString& shown_view() const { return shown_; }
    node* window() const { return window_; }

    // The guest's way in: the guest row, then the hand-over.
    void sign_in_as_guest();

    _button_regular* button(const QString& button_id) const;
    _title_bar_ui* title_bar() const { return title_.get(); }

    static inline const QString MAIN_VIEW = QStringLiteral("#_MAIN");

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build_frame();
    void build_main_view();
    void on_main_button(_customEvent& e);
    void on_social();
    void enter(const QString& view_id);
    void set_social_visible(bool on);

    handle<_title_bar_ui> title_;
    node* window_ = nullptr;
    std::map<QString, std::vector<view_element>> views_;
    std::map<QString, handle<_button_regular>> buttons_;
    std::vector<handle<node>> social_;
    QString shown_;
    handle<_message_box_default> dialog_;
    bool built_ = false;
    bool done_ = false;
};

}  // namespace korvel
