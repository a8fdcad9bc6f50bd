#pragma once
// The desktop's accelerometer: a real sensor when the system has one that
// reads, else a stand-in played from the keyboard (see accelerometer.h).

#include "runtime/device/accelerometer.h"

#include <functional>
#include <memory>

namespace korvel {

class stage;

class desktop_accelerometer : public acceleration_source, public object {
public:
    // Strong readings while jolting, in g: above what a shake detector asks for.
    static constexpr double jolt = 2.2;

    desktop_accelerometer();
    ~desktop_accelerometer() override;

    bool supported() const override { return true; }
    // Starts following the keys of the stand-in.
    void wake() override { listen_to_keys(); }
    // Whether a text field has the keyboard's focus; the stand-in then reads
    // upright. The text layer sets it.
    std::function<bool()> text_has_focus;

protected:
    acceleration read() override;

private:
    struct sensor;
    void listen_to_keys();
    acceleration stand_in();

    std::unique_ptr<sensor> sensor_;
    handle<class stage> listening_;
    bool down_held_ = false;
    bool space_held_ = false;
    int jolts_ = 0;
};

}  // namespace korvel
