#pragma once
// The profile screen: the signed-in player's account, with the name, the
// e-mail address (only while the stored one is no valid address) and, for an
// account of the player's own, the password to change. The country cannot be
// changed here: its selector is kept hidden, and a save sends the stored one. A save sends the
// account to the web service; once the service has taken it, the run-time
// user and the stored account row are rewritten from its reply.
//
// A save still answered after the screen has gone counts as long as the same
// player is signed in; after a logout, or for another player, it changes
// nothing on the device.

#include "_screen_holder.h"

namespace korvel {

class _button_regular;
class _drop_down;
class _textfield;
class _title_bar_ui;
namespace _components {
class _input_text;
}

class _module_profile : public _screen_holder {
public:
    _module_profile();

    QString actual_screen() const override;

    _components::_input_text* user_field() const { return user_.get(); }
    _components::_input_text* name_field() const { return name_.get(); }
    _components::_input_text* email_field() const { return email_.get(); }
    _components::_input_text* password_field() const { return password_.get(); }
    _components::_input_text* repeat_field() const { return repeat_.get(); }
    _button_regular* save_button() const { return save_.get(); }
    _title_bar_ui* title_bar() const { return title_.get(); }
    // The country selector: built hidden, and nothing on the screen shows it.
    // Its text is the stored country, and a save sends that text.
    _drop_down* country_selector() const { return country_.get(); }

    // Checks the password fields and sends the account; what the save button does.
    void on_save();

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void background_arrived();
    void build_fields();
    void build_country();
    void fill_fields();
    void leave();

    handle<node> bg_;
    handle<_title_bar_ui> title_;
    handle<_components::_input_text> user_, name_, email_, password_, repeat_;
    handle<_button_regular> save_;
    handle<_textfield> country_caption_;
    handle<_drop_down> country_;
    bool built_ = false;
};

}  // namespace korvel
