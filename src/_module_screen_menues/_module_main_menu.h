#pragma once
// The root page of the main menu: the did-you-know panel, the player's tips
// and the large PLAY button, which asks for the play page.

#include "_module_screen_menues/_menu_page.h"

namespace korvel {

class _button_regular;
class _info_panel_didyouknow_ui;
class _info_panel_upgrades_ui;

class _module_main_menu : public _menu_page {
public:
    _module_main_menu();

    // Refreshes the tips panel; the holder calls it once the user's score row is read.
    void _update_upgrade_panel();
    void _exit_anim() override;

    _info_panel_didyouknow_ui* didyouknow() const { return dyk_.get(); }
    _info_panel_upgrades_ui* tips() const { return tips_.get(); }
    _button_regular* play_button() const { return play_.get(); }

protected:
    void build() override;
    void on_destroy() override;

private:
    void on_play();

    node* container_ = nullptr;
    handle<_button_regular> play_;
    handle<_info_panel_didyouknow_ui> dyk_;
    handle<_info_panel_upgrades_ui> tips_;
};

}  // namespace korvel
