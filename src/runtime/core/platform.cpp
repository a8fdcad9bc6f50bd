#include "runtime/core/platform.h"

#include "runtime/audio/sdl_sound_manager.h"
#include "runtime/core/application.h"
#include "runtime/device/accelerometer.h"
#include "runtime/device/desktop_device.h"
#include "runtime/device/gestures.h"
#include "runtime/device/life_cycle.h"
#include "runtime/device/mail_composer.h"
#include "runtime/device/share_sheet.h"
#include "runtime/device/social_network.h"
#include "runtime/device/soft_keyboard.h"
#include "runtime/device/vibration.h"
#include "runtime/device/web_view.h"
#include "runtime/net/game_server_client.h"
#include "runtime/net/qt_network.h"
#include "runtime/net/system_links.h"
#include "runtime/storage/file_system.h"
#include "runtime/storage/key_value_store.h"

#include <QDir>

namespace korvel {

platform::platform() = default;
platform::~platform() = default;

std::unique_ptr<platform> platform::desktop(application& app) {
    const auto& o = app.options();
    auto p = std::make_unique<platform>();
    p->files =
        std::make_unique<desktop_file_system>(o.app_dir, o.storage_dir, QDir(o.storage_dir).filePath("Documents"));
    p->stores = std::make_unique<file_key_value_stores>(*p->files);
    p->sound = std::make_unique<sdl_sound_manager>(app);
    p->net = std::make_unique<qt_network>(app.time());
    p->links = std::make_unique<desktop_links>();
    install_desktop_device(*p);
    p->game_servers = std::make_unique<tcp_game_server_connector>();
    p->web = std::make_unique<desktop_web_views>();
    p->social = std::make_unique<desktop_social_network>();
    p->sharing = std::make_unique<stage_share_sheet>();
    p->mail = std::make_unique<desktop_mail_composer>();
    return p;
}

}  // namespace korvel
