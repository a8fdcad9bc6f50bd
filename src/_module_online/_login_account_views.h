#pragma once
// The sign-in overlay's two account views: registration, reached from the
// main view's sign-up button, which creates an account and signs the player
// in with it; and user-name recovery, reached from the sign-in view, which
// asks the web service to mail the user name of an address to it. Both live
// in the overlay's clipped window, slide by its rules and speak through its
// dialog; they are built, hidden, when the overlay builds itself.

#include "_module_screen_menues/_front_words.h"
#include "studio/_graphics.h"

namespace korvel {

class _button_regular;
class _module_login;
namespace _components {
class _input_text;
}

class _login_account_views : public _graphics {
public:
    explicit _login_account_views(_module_login& login);

    static inline const QString REGISTER_VIEW = id::SIGN_UP;
    static inline const QString FORGOT_VIEW = id::FORGOT;

    // Registration: name, user name, password, repeated password, e-mail.
    _components::_input_text* name_field() const { return name_.get(); }
    _components::_input_text* user_field() const { return user_.get(); }
    _components::_input_text* password_field() const { return password_.get(); }
    _components::_input_text* repeat_field() const { return repeat_.get(); }
    _components::_input_text* email_field() const { return email_.get(); }
    _button_regular* create_button() const { return create_.get(); }
    // Recovery: the address and its button.
    _components::_input_text* recovery_field() const { return recovery_.get(); }
    _button_regular* recovery_button() const { return send_.get(); }

    // The check of the registration's texts: id::NONE, or the text id of the
    // problem (the last failing of user name, e-mail, password length, match).
    static QString registration_problem(bool user_valid, const QString& email, const QString& password,
                                        const QString& repeated);

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build_registration();
    void build_recovery();
    void on_create();
    void on_send();
    void on_enter_recovery();

    handle<_module_login> login_;
    handle<_components::_input_text> name_, user_, password_, repeat_, email_, recovery_;
    handle<_button_regular> create_, send_, forgot_;
    bool built_ = false;
};

// The typed text of a field, or "" while it shows its placeholder.
QString typed_text(const _components::_input_text& field);

}  // namespace korvel
