#include "_module_game/_ui/_menu/_menu_panel.h"

namespace korvel {

void _menu_button::set_panel(_menu_panel* p) { panel_ = p; }

void _menu_panel::on_destroy() {
    ui_items_.clear();
    _graphics::on_destroy();
}

}  // namespace korvel
