#include "_module_screen_menues/_module_main_menu.h"

#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_info_panels.h"
#include "_module_screen_menues/_menu_buttons.h"
#include "studio/_language.h"

namespace korvel {
namespace {

// Tops of the three parts, in design units from the screen's top. PLAY ends
// above 80 % of the screen, where the no-connection notice shows at start.
struct root_look {
    double dyk_top = 56, tips_top = 296, play_top = 536, play_h = 96;
};
constexpr root_look look{};

}  // namespace

_module_main_menu::_module_main_menu() { set_name(QStringLiteral("_module_main_menu")); }

void _module_main_menu::build() {
    using namespace front;
    container_ = add<node>();
    auto* play = container_->add<_button_regular>(mode_button(id::SHOW_PLAY_MENU, QStringLiteral("mc_ui_icon_play"),
                                                              _language::_get_text(text::PLAY), id::ICONTEXT_CENTER,
                                                              look.play_h));
    play->move_to(screen_w() / 2 - play->width() / 2, look.play_top * sy());
    play->on(ON_CLICK, this, &_module_main_menu::on_play);
    play_ = play;

    auto* dyk = container_->add<_info_panel_didyouknow_ui>();
    dyk->move_to(screen_w() / 2 - dyk->width() / 2, look.dyk_top * sy());
    dyk_ = dyk;
    auto* tips = container_->add<_info_panel_upgrades_ui>();
    tips->move_to(screen_w() / 2 - tips->width() / 2, look.tips_top * sy());
    tips_ = tips;
}

void _module_main_menu::_update_upgrade_panel() {
    if (auto* t = tips_.get()) t->_update();
}

void _module_main_menu::on_play() { ask_for(id::SHOW_PLAY_MENU); }

void _module_main_menu::_exit_anim() { slide_out_left({play_.get(), tips_.get(), dyk_.get()}); }

void _module_main_menu::on_destroy() {
    if (auto* p = play_.get()) p->off(ON_CLICK, this, &_module_main_menu::on_play);
    if (auto* d = dyk_.get()) d->destroy();
    if (auto* t = tips_.get()) t->destroy();
    _menu_page::on_destroy();
}

}  // namespace korvel
