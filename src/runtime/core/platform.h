#pragma once
// The platform services behind the game: files and folders, small stores,
// sound, the network and the system's handlers of links and mail. Each sits
// behind an interface that a phone port or a test replaces: assign another
// implementation to the member before the game uses it.
//
//     app.platform().links = std::make_unique<recorded_links>();
//
// The application makes the desktop's set at start and owns it; the services
// end before the clock and after the game's singletons.

#include <memory>

namespace korvel {

class application;
class file_system;
class key_value_stores;
class sound_manager;
class network;
class system_links;
class acceleration_source;
class vibration;
class soft_keyboard;
class life_cycle;
class gestures;
class game_server_connector;
class web_views;
class social_network;
class share_sheet;
class mail_composer;

struct platform {
    platform();
    ~platform();
    platform(const platform&) = delete;
    platform& operator=(const platform&) = delete;

    // The desktop's services for an application (its folders, clock and missing-asset list).
    static std::unique_ptr<platform> desktop(application& app);

    std::unique_ptr<file_system> files;        // application, storage and documents folders; copy
    std::unique_ptr<key_value_stores> stores;  // small named stores of text values
    std::unique_ptr<sound_manager> sound;      // sounds by id, music, master volume
    std::unique_ptr<network> net;              // HTTP requests and waiting for their replies
    std::unique_ptr<system_links> links;       // opening a web address or a mail in the system's handlers

    std::unique_ptr<acceleration_source> motion_sensor;  // the accelerometer (desktop: keyboard stand-in)
    std::unique_ptr<vibration> vibrator;                 // desktop: none, recorded
    std::unique_ptr<soft_keyboard> keyboard;             // the on-screen keyboard's notices
    std::unique_ptr<life_cycle> life;                    // activate, deactivate, keep awake, exit request
    std::unique_ptr<gestures> touch_gestures;            // zoom and pan (desktop: the wheel)

    std::unique_ptr<game_server_connector> game_servers;  // makes head-to-head game-server clients (desktop: TCP)
    std::unique_ptr<web_views> web;          // makes embedded web views (desktop: simple HTML on the stage)
    std::unique_ptr<social_network> social;  // the social network's sign-in (desktop: always refused)
    std::unique_ptr<share_sheet> sharing;    // the system share sheet (desktop: a small sheet on the stage)
    std::unique_ptr<mail_composer> mail;     // the e-mail composer (desktop: the system's mail handler)
};

}  // namespace korvel
