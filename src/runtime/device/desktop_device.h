#pragma once
// Fills a platform with the desktop's stand-ins for the device: the keyboard
// accelerometer, no vibration (recorded), no soft keyboard, the window's
// focus as the life cycle, and the wheel as the pinch.

namespace korvel {

struct platform;

void install_desktop_device(platform& p);

}  // namespace korvel
