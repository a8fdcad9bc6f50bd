#pragma once
// The social network's sign-in, as a phone's native extension offers it: it
// keeps whether a user is authenticated, runs its own sign-in dialog, and
// answers requests for the signed-in user's profile. Its notices are raised
// later as social_notice events on it, in the order the network sent them.
//
// The desktop has no such network: every sign-in is reported failed and every
// profile request fails. A test puts a scripted network in its place.

#include "runtime/core/object.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace korvel {

namespace social_notices {
inline const QString SIGN_IN_CANCELLED = QStringLiteral("signInCancelled");
inline const QString SIGN_IN_FAILED = QStringLiteral("signInFailed");
inline const QString LOGGED_IN = QStringLiteral("loggedIn");
inline const QString LOGGED_OUT = QStringLiteral("loggedOut");
inline const QString REQUEST_FAILED = QStringLiteral("requestFailed");
inline const QString REQUEST_ANSWERED = QStringLiteral("requestAnswered");
inline const QString DIALOG_CANCELLED = QStringLiteral("dialogCancelled");
inline const QString DIALOG_FAILED = QStringLiteral("dialogFailed");
inline const QString DIALOG_FINISHED = QStringLiteral("dialogFinished");
}  // namespace social_notices

class social_notice : public event {
public:
    using event::event;
    std::unique_ptr<event> clone() const override { return std::make_unique<social_notice>(*this); }
    QString reason;  // a short text for a failure; never a token
};

// The answer to a request for the user's own profile.
struct social_profile_answer {
    bool ok = false;
    QString id;    // the account id at the network
    QString name;  // the profile's name
};

class social_network : public object {
public:
    // Prepares the extension for an application id of the network.
    virtual void init(const QString& app_id, const QString& extra) = 0;
    // Whether a user of the network is signed in now.
    virtual bool authenticated() const = 0;
    // Runs the network's sign-in, asking for these permissions; its outcome
    // comes as a notice (LOGGED_IN, SIGN_IN_CANCELLED or SIGN_IN_FAILED).
    virtual void authenticate(const QStringList& permissions) = 0;
    // Asks for the signed-in user's own profile. `done` gets the answer later
    // while `owner` lives; the general notice of the same answer is raised too.
    virtual void request_own_profile(object* owner, std::function<void(const social_profile_answer&)> done) = 0;
};

// The desktop's stand-in: no network to sign in with.
class desktop_social_network : public social_network {
public:
    void init(const QString&, const QString&) override {}
    bool authenticated() const override { return false; }
    void authenticate(const QStringList& permissions) override;
    void request_own_profile(object* owner, std::function<void(const social_profile_answer&)> done) override;
};

}  // namespace korvel
