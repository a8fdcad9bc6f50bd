#pragma once
// The device's vibration motor, behind an interface that a phone port
// replaces. The desktop cannot vibrate: it says so, and records what it was
// asked (for tests).

#include "runtime/time/scheduler.h"

#include <vector>

namespace korvel {

class vibration {
public:
    virtual ~vibration() = default;
    // Whether the device can vibrate.
    virtual bool supported() const = 0;
    // Vibrates for `ms` milliseconds; does nothing where unsupported.
    virtual void vibrate(milliseconds ms) = 0;
};

class recorded_vibration : public vibration {
public:
    explicit recorded_vibration(bool supported = false) : supported_(supported) {}
    bool supported() const override { return supported_; }
    void vibrate(milliseconds ms) override { asked.push_back(ms); }
    // Every vibration asked for, in order.
    std::vector<milliseconds> asked;

private:
    bool supported_;
};

}  // namespace korvel
