#include "_module_game/_ui/_areas/_area_tools_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "_module_general/_main_setup/_main_setup.h"

namespace korvel {

_area_tools_ui::_area_tools_ui(element_list tool_belt) : records_(std::move(tool_belt)) {}

void _area_tools_ui::on_added_to_stage() {
    _graphics::on_added_to_stage();
    if (built_) return;
    built_ = true;
    _menu_specs spec{._type = menu::ICONS,
                     ._hasLabel = false,
                     ._always_visible = true,
                     ._direction = menu::V,
                     ._width = 69,
                     ._height = 78};
    const auto belt = tool_belt();
    for (int i = 0; i < int(belt.size()); ++i) {
        const tool_belt_place& place = *belt[std::size_t(i)]->_belt;
        spec._items.push_back(
            _menu_item{._id = i,
                       ._label = QString::fromLatin1(place._button_label),
                       ._icon = QString::fromLatin1(place._button_icon),
                       ._element_properties = i < int(records_.size()) ? records_[std::size_t(i)] : element_ptr()});
    }
    auto* holder = add<_holder_menu_ui>(spec);
    holder_ = holder;
    holder->move_to(0, 0);
    holder->on(ON_MENU_HOLDER_PICK, this, &_area_tools_ui::relay);
    _update_panel_tool();
}

void _area_tools_ui::_update_panel_tool() {
    if (_main_setup::getInstance()._game_mode() == id::RECIPE_MANAGER || !holder_) return;
    const auto& panels = holder_->holder_menues();
    if (panels.empty()) return;
    const auto& buttons = panels.front()->ui_items();
    const auto belt = tool_belt();
    for (std::size_t i = 0; i < buttons.size() && i < belt.size(); ++i)
        if (auto* b = dynamic_cast<_btn_item_icon_ui*>(buttons[i]))
            b->_update_skin({._template = belt[i]->_belt->_deluxe ? menu::DELUXE : menu::REGULAR});
}

void _area_tools_ui::relay(const _menu_holder_pick& pick) {
    dispatch_custom(*this, ON_MENU_PICK,
                    _menu_pick{.btn = pick.btn, ._properties = pick._properties, ._section = bar::TOOLS});
}

void _area_tools_ui::on_destroy() {
    if (holder_) {
        holder_->off_owner(this);
        holder_->destroy();
    }
    _graphics::on_destroy();
}

}  // namespace korvel
