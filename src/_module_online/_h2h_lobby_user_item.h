#pragma once
// One row of the head-to-head lobby's lists: a player of the room with a
// challenge button and their rank, or a received challenge with ACCEPT and
// REJECT. A press raises ON_CLICK with a lobby_row_click; the lobby finds the
// row again by the user name. A disabled row keeps its buttons grey and deaf.

#include "studio/_components/_scrollList/_scroll_list_row.h"
#include "studio/_customEvent.h"
#include "studio/_mpx_manager.h"

namespace korvel {

class _button_regular;
class _textfield;

// The `_params` of a room row.
struct lobby_room_user {
    std::int64_t _user_id = 0;
    bool _is_me = false;
};
// The `_params` of an invitation row: the record that answers it.
struct lobby_invitation {
    game_invitation _invitation{};
};

// The payload of a row's ON_CLICK.
struct lobby_row_click {
    QString _action{};  // h2h::INVITE, h2h::ACCEPT or h2h::REJECT
    QString _user{};    // the row's `_label`
};
inline const event_key<lobby_row_click> ON_LOBBY_ROW_CLICK{QStringLiteral("onClick")};

class _module_lobby_user_item : public _scroll_list_row {
public:
    explicit _module_lobby_user_item(const row_build& specs = {});

    // The row class of both lobby lists.
    static row_template row_class();
    // The entries of the two lists.
    static _list_row_data room_entry(const game_user& user, int idx);
    static _list_row_data invitation_entry(const game_invitation& invitation);

    const _list_row_data& _data() const override { return specs_._data; }
    // The entry's own record, or null when it holds another.
    template <class T>
    const T* _params() const {
        return specs_._data._params ? std::any_cast<T>(specs_._data._params.get()) : nullptr;
    }
    bool _enabled() const { return specs_._data._enabled; }
    void _enabled(bool on);

    _button_regular* button(const QString& action) const;
    _textfield* name_label() const { return name_.get(); }

    static constexpr double HEIGHT = 56;
    static constexpr double TAP_MS = 200;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    _button_regular* add_button(const QString& action, const QString& caption, double right_percent, double width);

    row_build specs_;
    bool built_ = false;
    handle<_textfield> name_;
    handle<_button_regular> invite_, accept_, reject_;
};

}  // namespace korvel
