#include "_module_online/_account_routes.h"

#include "_korvel.h"
#include "_module_online/_module_profile.h"
#include "_module_online/_module_ranking.h"

namespace korvel {

void enter_account_routes(route_table& table) {
    table.screens[id::SHOW_PROFILE] = [](const _change_screen_request&) {
        return own<_screen_holder>(make<_module_profile>());
    };
    table.screens[id::SHOW_RANKING] = [](const _change_screen_request&) {
        return own<_screen_holder>(make<_module_ranking>());
    };
}

}  // namespace korvel
