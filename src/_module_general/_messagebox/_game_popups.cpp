#include "_module_general/_messagebox/_game_popups.h"

#include "_config.h"
#include "studio/_messagebox/_messageBox.h"

namespace korvel {

own<node> make_game_popup(const _messagebox_request& given) {
    _messagebox_request request = given;
    if (!request._facebook_post_link) request._facebook_post_link = _config::_SHARE_LINK();
    return make<_regular_messageBox>(request);
}

}  // namespace korvel
