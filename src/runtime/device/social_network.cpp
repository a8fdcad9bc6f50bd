#include "runtime/device/social_network.h"

#include "runtime/core/application.h"

namespace korvel {

void desktop_social_network::authenticate(const QStringList&) {
    application::current().time().after(this, 0, [this] {
        social_notice n(social_notices::SIGN_IN_FAILED);
        n.reason = QStringLiteral("no social network on this device");
        dispatch(n);
    });
}

void desktop_social_network::request_own_profile(object* owner,
                                                 std::function<void(const social_profile_answer&)> done) {
    handle<object> asker(owner);
    application::current().time().after(this, 0, [this, asker, done = std::move(done)] {
        social_notice n(social_notices::REQUEST_FAILED);
        n.reason = QStringLiteral("no social network on this device");
        if (asker && done) done({});
        dispatch(n);
    });
}

}  // namespace korvel
