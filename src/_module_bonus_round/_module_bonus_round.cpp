#include "_module_bonus_round/_module_bonus_round.h"

#include "_config.h"
#include "_module_bonus_round/_module_bonus_round_boxes.h"
#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_detector_report.h"
#include "_module_game/_ui/_areas/_area_background_ui.h"
#include "_module_game/_ui/_interfaz/_korvel_title_bar_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_words.h"
#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/motion/tween.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

#include <cmath>

namespace korvel {
namespace {

struct round_look {
    double strip_top = 690, strip_mid = 748;  // the counter's two bands, design units from the top
    double boxes_top = 62, box_margin = 8;
    double bottle_bottom = 0.23;  // of the screen height, above the bottom
    double glass_bottom = 0.05;
    // Of the glass clip's own size. The bar's glass clips are drawn at the
    // size they have behind the bar, so the round's glass takes a little under
    // half of it: a flute then stands just clear of the bottle, and a shot
    // glass still reads at a glance.
    double glass_scale = 0.42;
    double goal_size = 24;
};
constexpr round_look look{};

constexpr double ticker_ms = 10;
constexpr double result_out_s = 1, next_glass_s = 1.5;

QString word(const QString& text_id) { return _language::_get_text(text_id); }

element_ptr fixed_bottle() {
    auto e = std::make_shared<_game_element>();
    e->_id = 1110;
    e->_content = QStringLiteral("#_ORANGE_COGNAC");
    e->_label = QStringLiteral("Brandy");
    e->_family = id::LIQUOR;
    e->_type = bar::BOTTLE;
    e->_color = QStringLiteral("#_BORDO");
    e->_density = 0.4;
    e->_stage = _config::_STAGE();
    return e;
}

}  // namespace

_module_bonus_round::_module_bonus_round() { set_name(QStringLiteral("_module_bonus_round")); }

QString _module_bonus_round::actual_screen() const { return id::BONUS_ROUND; }

bool _module_bonus_round::is_hit(double goal, double poured) { return std::abs(goal - poured) < goal * 30 / 100; }

int _module_bonus_round::capped_goal(int goal, const QString& capacity) {
    const int cap = _util_functions::convert_to_time(capacity, id::LIQUID);
    return goal > cap ? cap : goal;
}

void _module_bonus_round::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _module_bonus_round::build() {
    using namespace front;
    _aciertos = _intentos = 0;
    _enabled = false;
    _game_mode = _main_setup::getInstance()._game_mode();
    for (const sql_row& row : _db_manager::getInstance().take(QStringLiteral("SELECT * FROM _glasses")))
        _glass_info.push_back({._type = row["_type"].to_text(), ._capacity = row["_capacity"].to_text()});

    add<_area_background_ui>()->set_name(QStringLiteral("background"));

    auto* strips = add<shape>();
    strips->fill(0x2A1A10, 0.55);
    strips->draw_rect(0, look.strip_top * sy(), screen_w(), (look.strip_mid - look.strip_top) * sy());
    strips->fill(0x120B07, 0.6);
    strips->draw_rect(0, look.strip_mid * sy(), screen_w(), screen_h() - look.strip_mid * sy());

    auto* title = add<_korvel_title_bar_ui>();
    title->on(ON_EXIT, this, &_module_bonus_round::on_title_exit);
    title_ = title;

    auto* bottle = add<_bottle_ui>(fixed_bottle());
    bottle->_isEnabled(false);
    bottle->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_module_bonus_round::bottle_arrived);
    bottle->on(ON_UI_TOOL_ACTION, this, &_module_bonus_round::on_tool_action);
    bottle_ = bottle;

    auto* clock = add<_module_bonus_round_clock>();
    clock->move_to(0, look.boxes_top * sy());
    clock->on(ON_TIME_OUT, this, &_module_bonus_round::time_out);
    clock_ = clock;
    auto* tips = add<_module_bonus_round_tips>();
    tips->move_to(screen_w() - tips->width(), look.boxes_top * sy());
    tips_ = tips;

    _config::_SOURCEYPE(id::TUTORIAL);
    _action = make<_action_pour>();
    _action->on(ON_DETECTOR_UPDATE, this, &_module_bonus_round::update_action);
    _action->_enabled(true);

    auto* cover = add<shape>();
    cover->fill(0xFFFFFF);
    cover->draw_rect(0, 0, screen_w(), screen_h());
    tween::to(cover, 0.5,
              {.alpha = 0, .delay = 0.2, .ease = ease::quint_out, .on_complete = [this, c = handle<shape>(cover)] {
                   if (auto* gone = c.get()) gone->destroy();
                   splash(upper(word(text::BONUS_ROUND)), 0xFFFFFF, 0xFF0000)
                       ->on(ON_DESTROY_ME, this, &_module_bonus_round::on_splash_done);
               }});
}

_anim_label_general* _module_bonus_round::splash(const QString& text, rgb panel, rgb ink) {
    if (auto* old = splash_.get()) old->destroy();
    auto* label = add<_anim_label_general>(_anim_label_specs{._label = text, ._bg_color = panel, ._font_color = ink});
    splash_ = label;
    return label;
}

void _module_bonus_round::bottle_arrived() {
    _bottle_ui* b = bottle_.get();
    if (!b || b->rotation() != 0) return;
    b->_responsive_size({._proportional = true});
    b->move_to(front::screen_w() / 2 - b->width() / 2, front::screen_h() * (1 - look.bottle_bottom) - b->height());
}

void _module_bonus_round::on_splash_done() {
    auto* d = _message_box_default::open(
        {._label = word(text::BONUS_ROUND_WELCOME),
         ._btn_label = dialog_entries{word(text::BTN_OK)},
         ._btn_id = dialog_entries{id::OK},
         ._alert_bg = {._height = 330},
         ._msg = {._y_pos = _position_specs{._px = QStringLiteral("5%"), ._bound = id::from_T}}});
    d->on(ON_MESSAGEBOX_PRESS_BUTTON, this, &_module_bonus_round::on_welcome_answer);
    _msg_box = d;
}

void _module_bonus_round::on_welcome_answer() {
    _enabled = true;
    if (auto* s = splash_.get()) s->destroy();
    set_up_glass();
    if (auto* c = clock_.get()) c->_start();
}

void _module_bonus_round::set_up_glass() {
    using namespace front;
    if (!_enabled || _glass_info.empty()) return;
    random_source& random = application::current().random();
    _actual_glass = random.between(0, int(_glass_info.size()) - 1);
    const _bonus_glass& glass = _glass_info[std::size_t(_actual_glass)];
    _actual_amount = capped_goal(goals[std::size_t(random.between(0, int(goals.size()) - 1))], glass._capacity);

    if (auto* old = holder_.get()) old->destroy();
    auto* holder = add<node>();
    holder->set_name(QStringLiteral("glass_holder"));
    holder_ = holder;
    auto* clip = holder->add<_recipients_graphics_ui>(_recipients_graphics_ui::clip_name_for(glass._type));
    clip->set_scale(look.glass_scale);
    clip->_responsive_size({._proportional = true});
    glass_ = clip;
    auto* goal_text =
        holder->add<_textfield>(textfield_patch{._font = QStringLiteral("fractions_font"),
                                                ._font_size = look.goal_size,
                                                ._color = palette::amber,
                                                ._align = text_align::center,
                                                ._label = _util_functions::get_unit_text(_actual_amount, id::LIQUID),
                                                ._width = 140,
                                                ._height = 30});
    goal_text->set_name(QStringLiteral("goal"));
    goal_text->move_to(clip->width() / 2 - goal_text->width() / 2, clip->height());
    holder->move_to(screen_w(), screen_h() * (1 - look.glass_bottom) - holder->height());
    tween::to(holder, 0.5, {.x = screen_w() / 2 - clip->width() / 2, .ease = ease::back_out});

    waiting_ = true;
    if (auto* b = bottle_.get()) b->_isEnabled(true);
}

void _module_bonus_round::on_tool_action(const _tool_command& command) {
    call_method(
        command._function, [this](const tool_call::pour_by_click_on&) { _action->init_pouring_by_click(); },
        [this](const tool_call::pour_by_click_off&) {
            if (auto* b = bottle_.get()) b->_isEnabled(false);
            _action->stop_pouring_by_click();
        });
}

void _module_bonus_round::update_action(const detector_report& report) {
    const QString state = report._state;
    if (!waiting_) return;
    if (state == bar::POURING) {
        start_ticker();
    } else if (state == bar::STOP_POURING && ticker_) {
        stop_ticker();
        if (auto* b = bottle_.get()) b->_isEnabled(false);
        judge();
    }
}

void _module_bonus_round::start_ticker() {
    if (ticker_) return;
    ticker_ = application::current().time().every(this, ticker_ms, [this](int) { tick(); });
}

void _module_bonus_round::stop_ticker() {
    if (ticker_) ticker_->cancel();
    ticker_.reset();
}

void _module_bonus_round::tick() {
    _recipients_graphics_ui* g = glass_.get();
    if (!g || _glass_info.empty()) return;
    const double capacity =
        _util_functions::convert_to_time(_glass_info[std::size_t(_actual_glass)]._capacity, id::LIQUID);
    if (capacity <= 0) return;
    const auto fill = truncate_to_integer(_action->_action_time() * pour_speed * 100 / capacity);
    g->_update_liquid_content(double(fill) / 100);
}

void _module_bonus_round::judge() {
    waiting_ = false;
    ++_intentos;
    const double poured = _action->_action_time() * pour_speed;
    const bool hit = is_hit(_actual_amount, poured);
    if (hit) ++_aciertos;
    node* holder = holder_.get();
    _recipients_graphics_ui* g = glass_.get();
    if (holder && g) {
        auto* result = holder->add<_graphics>(hit ? QStringLiteral("mc_ui_icon_ok_bonus")
                                                  : QStringLiteral("mc_ui_icon_wrong_bonus"));
        result->set_name(QStringLiteral("result"));
        if (text_field* t = result->_txt()) t->set_text(_util_functions::get_unit_text(poured, id::LIQUID));
        const double f = front::s_min();
        result->set_scale(f);
        point icon_centre{result->width() / 2, result->height() / 2};
        if (clip* icon = result->_icon_result()) {
            const rect r = icon->bounds_in(result);
            icon_centre = {(r.x + r.width / 2) * f, (r.y + r.height / 2) * f};
        }
        result->move_to(g->x() + g->width() - icon_centre.x, g->y() - icon_centre.y);
        tween::from(result, 0.5, {.x = g->x(), .y = g->y(), .scale = f * 4, .ease = ease::bounce_out});
        tween::delayed_call(this, result_out_s, [this] {
            if (node* h = holder_.get()) tween::to(h, 0.5, {.x = -h->width(), .ease = ease::quint_in});
        });
    }
    if (hit)
        if (auto* t = tips_.get()) t->_update_tips(tip_per_hit);
    tween::delayed_call(this, next_glass_s, [this] { set_up_glass(); });
}

void _module_bonus_round::time_out() {
    if (timed_out_) return;
    timed_out_ = true;
    _enabled = false;
    // A held press is released here and judged before the window closes.
    if (auto* b = bottle_.get()) b->_isEnabled(false);
    waiting_ = false;
    stop_ticker();
    if (auto* c = clock_.get()) c->_stop();
    splash(upper(word(text::TIME_OUT)), 0x005500, 0xFFFFFF)
        ->on(ON_DESTROY_ME, this, &_module_bonus_round::on_time_out_splash_done);
}

void _module_bonus_round::on_time_out_splash_done() {
    const QString tips = _module_bonus_round_tips::amount(tips_ ? tips_->_tips() : 0);
    const QString text =
        QStringList{word(text::BONUSROUND_ALERT_1), QString::number(_aciertos),     word(text::BONUSROUND_ALERT_2),
                    QString::number(_intentos),     word(text::BONUSROUND_ALERT_3), tips,
                    word(text::BONUSROUND_ALERT_4)}
            .join(QLatin1Char(' '));
    auto* d = _message_box_default::open({._label = text,
                                          ._btn_label = dialog_entries{word(text::BTN_OK)},
                                          ._btn_id = dialog_entries{id::OK},
                                          ._alert_bg = {._width = 300, ._height = 210}});
    d->on(ON_MESSAGEBOX_PRESS_BUTTON, this, &_module_bonus_round::on_summary_answer);
    _msg_box = d;
}

void _module_bonus_round::on_summary_answer() {
    if (_game_mode == id::CAREER)
        dispatch_custom(*this, ON_CHANGE_SCREEN, _change_screen_request{id::SHOW_CAREER_MODE});
}

void _module_bonus_round::on_title_exit() {
    auto* d = _message_box_default::open({._label = word(text::AREYOUSURE),
                                          ._btn_label = dialog_entries{word(text::YES), word(text::NO)},
                                          ._btn_id = dialog_entries{id::YES, id::NO}});
    d->on(ON_MESSAGEBOX_PRESS_BUTTON, this, &_module_bonus_round::_on_exit_handler);
    _msg_box = d;
}

void _module_bonus_round::_on_exit_handler(const _dialog_answer& answer) {
    if (answer._id == id::YES) dispatch_custom(*this, ON_EXIT, _exit_request{});
}

void _module_bonus_round::on_destroy() {
    // A splash still running ends with the round and tells it so: no dialog follows.
    if (auto* s = splash_.get()) s->off_owner(this);
    stop_ticker();
    if (_action) {
        _action->off(ON_DETECTOR_UPDATE, this, &_module_bonus_round::update_action);
        _action->destroy();
        _action.reset();
    }
    if (auto* c = clock_.get()) c->_stop();
    // A dialog still open lies on the stage, not on the round: it goes with it.
    if (auto* d = _msg_box.get()) d->destroy();
    tween::kill_of(this);
    _screen_holder::on_destroy();
}

}  // namespace korvel
