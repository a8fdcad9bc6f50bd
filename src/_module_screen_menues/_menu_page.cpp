#include "_module_screen_menues/_menu_page.h"

#include "_screen_holder.h"
#include "runtime/motion/tween.h"

namespace korvel {

void _menu_page::ask_for(const QString& screen_id) {
    dispatch_custom(*this, ON_CHANGE_SCREEN, _change_screen_request{screen_id});
}

void slide_out_left(const std::vector<node*>& nodes, double stagger) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (node* n = nodes[i])
            tween::to(n, 0.5, {.x = -n->width(), .delay = double(i) * stagger, .ease = ease::back_in});
}

}  // namespace korvel
