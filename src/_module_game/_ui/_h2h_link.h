#pragma once
// What the game screen needs of the head-to-head connection during a match.
// The multiplayer manager that the lobby made stands behind it and is
// registered here for as long as a match may be shown; the game view and the
// top bar reach it through current(). It raises, as a _customEvent on itself,
// ON_MPX_PRIVATE_MESSAGE (mpx_private_message), ON_MPX_USER_LEFT_ROOM and
// ON_MPX_INVITATION_ACCEPTED (_h2h_match).

#include "runtime/core/object.h"

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <vector>

#if __has_include("studio/_mpx_manager.h")
#include "studio/_mpx_manager.h"
#else
namespace korvel {

struct mpx_player {
    std::int64_t _id = 0;
    QString _name;
};

// A match that the game server started: the opponent and the recipes, as
// row offsets into the recipe table until the game screen makes them ids.
struct _h2h_match {
    mpx_player _oponent;
    std::vector<int> _recipes;
};

// One message of the opponent: its text in the sender's language and its
// data ("_action", and "_tips" as text for a delivery).
struct mpx_private_message {
    QString _sender;
    QString _message;
    QJsonObject _params;
};

struct mpx_delivery {
    double _tips = 0;
    QString _recipe_name;
};
struct mpx_message_specs {
    QString _action;
    QString _content;
    mpx_delivery _params{};
};

}  // namespace korvel
#endif

namespace korvel {

class _h2h_link : public object {
public:
    virtual QString player_name() const = 0;
    virtual QString opponent_name() const = 0;
    // Sends one in-match message to the opponent; nothing when it is not found.
    virtual void _sent_prv_msg(const mpx_message_specs& specs) = 0;
    // Asks the game server for another match with the same opponent.
    virtual void _send_continue_game() = 0;
    // Whether an ON_MPX_USER_LEFT_ROOM of this link names the opponent of the match.
    virtual bool is_opponent_leaving(const event& left) const = 0;

    // The connection of the match, or null outside one.
    static _h2h_link* current() { return slot().get(); }
    static void set_current(_h2h_link* link) { slot() = link; }

private:
    static handle<_h2h_link>& slot() {
        static handle<_h2h_link> held;
        return held;
    }
};

}  // namespace korvel
