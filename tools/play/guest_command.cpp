#include "play/guest_command.h"
#include "play/stage_search.h"

#include "_korvel.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_module_bottom_btns.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_menues.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_components/_button_regular.h"

namespace korvel::play {
namespace {

// Game time the command may take before it gives up: the splash and a little more.
constexpr double patience_ms = 15000, step_ms = 100;

QJsonObject failed(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

}  // namespace

QJsonObject guest_command(const std::vector<script_arg>&, driver& d) {
    auto* shell = d.app().stage().child_as<_korvel>(QStringLiteral("_korvel"));
    if (!shell) return failed(QStringLiteral("the game is not running"));
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    const auto menu = [shell] { return dynamic_cast<_module_menues*>(shell->screen()); };
    if (shell->actual_screen() == id::SHOW_WELCOME) shell->route(id::SHOW_MAIN_MENU);
    for (double waited = 0; !(menu() && (menu()->login() || menu()->bottom_bar()->visible())); waited += step_ms) {
        if (waited > patience_ms) return failed(QStringLiteral("no main menu came"));
        d.wait(step_ms);
    }
    if (node* tutorial = shell->tutorial_overlay()) tutorial->destroy();
    if (_module_login* login = menu()->login()) {
        _button_regular* guest = login->button(id::GUEST);
        if (!guest) return failed(QStringLiteral("the sign-in overlay has no guest button"));
        d.wait(600);  // the buttons slide into place
        d.tap(centre(*guest));
        for (double waited = 0; menu() && menu()->login(); waited += step_ms) {
            if (waited > patience_ms) return failed(QStringLiteral("the guest sign-in did not finish"));
            d.wait(step_ms);
        }
    }
    if (!menu() || !_main_setup::getInstance()._userdata().is_guest())
        return failed(QStringLiteral("another player is signed in"));
    return QJsonObject{{"ok", true}, {"screen", id::SHOW_MAIN_MENU}};
}

}  // namespace korvel::play
