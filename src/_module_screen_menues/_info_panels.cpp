#include "_module_screen_menues/_info_panels.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_web_service.h"
#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_words.h"
#include "runtime/core/application.h"
#include "runtime/input/input_events.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"

namespace korvel {
namespace {

// Places inside the 440 x 240 panel clips, in the clips' own units.
struct panel_look {
    double body_x = 26, body_y = 62, body_w = 388, body_h = 150, body_size = 21;
    double amount_x = 190, amount_y = 70, amount_w = 230, amount_size = 64;
    double caption_y = 160, caption_size = 22;
};
constexpr panel_look look{};

}  // namespace

// ---- did you know ----

_info_panel_didyouknow_ui::_info_panel_didyouknow_ui(info_panel_options) {
    set_name(QStringLiteral("_info_panel_didyouknow_ui"));
}

void _info_panel_didyouknow_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    actual_ = -1;
    bg_ = add<_graphics>(QStringLiteral("mc_main_menu_info_panel"));
    if (text_field* title = bg_->txt_title()) title->set_text(upper(_language::_get_text(text::DIDYOUKNOW)));
    body_ = bg_->add<_textfield>(textfield_patch{._font = QStringLiteral("light_font"),
                                                 ._font_size = look.body_size,
                                                 ._italic = true,
                                                 ._color = front::palette::cream,
                                                 ._align = text_align::left,
                                                 ._label = QString(),
                                                 ._multiline = true,
                                                 ._wordWrap = true,
                                                 ._width = look.body_w,
                                                 ._height = look.body_h},
                                 _responsive_specs{._enabled = false});
    body_->move_to(look.body_x, look.body_y);
    body_->set_name(QStringLiteral("body"));
    front::fit_proportional(*this);
    _web_service::get_did_you_know(this, _main_setup::getInstance()._language(),
                                   [this](const ws_reply<QStringList>& r) {
                                       if (r.ok && !r.data.isEmpty())
                                           handle_feed_Success(r.data);
                                       else
                                           handle_feed_Error();
                                   });
}

QString _info_panel_didyouknow_ui::body_text() const { return body_ ? body_->_text() : QString(); }

void _info_panel_didyouknow_ui::handle_feed_Success(const QStringList& facts) {
    facts_ = facts;
    actual_ = int(application::current().random().unit() * facts_.size());
    advance();
    bg_->on(pointer_events::DOWN, this, &_info_panel_didyouknow_ui::advance);
}

void _info_panel_didyouknow_ui::handle_feed_Error() {}

void _info_panel_didyouknow_ui::advance() {
    if (facts_.isEmpty()) return;
    actual_ = actual_ + 1 >= facts_.size() ? 0 : actual_ + 1;
    body_->_text(facts_[actual_]);
}

void _info_panel_didyouknow_ui::on_destroy() {
    if (bg_) bg_->off(pointer_events::DOWN, this, &_info_panel_didyouknow_ui::advance);
    _graphics::on_destroy();
}

// ---- tips ----

_info_panel_upgrades_ui::_info_panel_upgrades_ui(info_panel_options) {
    set_name(QStringLiteral("_info_panel_upgrades_ui"));
}

void _info_panel_upgrades_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    auto* bg = add<_graphics>(QStringLiteral("mc_main_menu_info_panel_green"));
    if (text_field* title = bg->txt_title()) title->set_text(upper(_language::_get_text(text::TIPS)));
    amount_ = bg->add<_textfield>(textfield_patch{._font = QStringLiteral("display_font"),
                                                  ._font_size = look.amount_size,
                                                  ._color = front::palette::amber,
                                                  ._align = text_align::right,
                                                  ._label = QStringLiteral("0"),
                                                  ._width = look.amount_w,
                                                  ._height = 80},
                                  _responsive_specs{._enabled = false});
    amount_->move_to(look.amount_x, look.amount_y);
    amount_->set_name(QStringLiteral("amount"));
    auto* caption = bg->add<_textfield>(textfield_patch{._font = QStringLiteral("secondary_font"),
                                                        ._font_size = look.caption_size,
                                                        ._color = front::palette::cream,
                                                        ._align = text_align::right,
                                                        ._label = upper(_language::_get_text(text::YOURTIPS)),
                                                        ._width = look.amount_w,
                                                        ._height = 30},
                                        _responsive_specs{._enabled = false});
    caption->move_to(look.amount_x, look.caption_y);
    set_scale_x(front::sx());
    set_scale_y(front::sy());
}

void _info_panel_upgrades_ui::_update() {
    if (amount_)
        amount_->_text(QStringLiteral("$") + QString::number(_game_stats::getInstance()._tips_stock_game(), 'f', 2));
}

QString _info_panel_upgrades_ui::amount_text() const { return amount_ ? amount_->_text() : QString(); }

}  // namespace korvel
