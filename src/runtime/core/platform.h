#pragma once
// The platform services behind the game: each sits behind an interface that a
// phone port or a test replaces. The application owns one set.

namespace korvel {

struct platform {
    virtual ~platform() = default;
};

}  // namespace korvel
