// What a recipient view does beyond drawing: the shaker tin and strainer on
// it, the close-up's action buttons, pouring out by pressing the vessel, and
// the pour, shake and delivery animations.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_button_regular.h"
#include "studio/_language.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

struct action_button {
    QString command;
    QString caption;  // text id
};

const action_button dump_button{bar::DUMP_RECIPIENT, QStringLiteral("#_BTN_DUMP")};
const action_button clean_button{bar::CLEAN_RECIPIENT, QStringLiteral("#_BTN_CLEAN")};
const action_button trash_button{bar::TRASH_RECIPIENT, QStringLiteral("#_BTN_TRASH")};
const action_button serve_button{bar::PRE_DELIVER_RECIPIENT, QStringLiteral("#_BTN_SERVE")};
const action_button save_button{bar::PRE_DELIVER_RECIPIENT, QStringLiteral("#_BTN_SAVE")};
const action_button blend_button{bar::BLEND_RECIPIENT, QStringLiteral("#_BLEND")};
const action_button shake_button{bar::SHAKE_RECIPIENT, QStringLiteral("#_SHAKE")};
const action_button pour_button{bar::POUR_FROM_RECIPIENT, QStringLiteral("#_POUR")};

constexpr double button_width = 70;
constexpr double button_height = 50;
constexpr double button_gap_px = 10;
constexpr double button_gap_share = 0.03;  // of the screen height
const QString strainer_slot_y = QStringLiteral("-4%");
constexpr double strainer_close_up_bottom = 0.05;  // of the screen height
constexpr double delivery_seconds = 2;
constexpr double delivery_scale = 0.3;

// The buttons of a close-up, left to right, by mode, recipient and contents.
std::vector<action_button> buttons_for(const QString& mode, const _recipient& r) {
    const bool any = !r._content_list().empty();
    const bool manager = mode == id::RECIPE_MANAGER;
    if (r.tool() == id::GLASS) {
        if (!r.type() || r.type()->isEmpty()) return {};
        if (!any) return {trash_button};
        return {dump_button, trash_button, manager ? save_button : serve_button};
    }
    if (!any) return {};
    if (!manager) return {dump_button, clean_button};
    if (r.tool() == bar::BLENDER) return {dump_button, blend_button, pour_button};
    return {dump_button, shake_button, pour_button};
}

// `shaker_pos` of the vessel's height, or pixels without a per-cent sign.
double shaker_offset(const QString& pos, double vessel_h) {
    if (pos.endsWith(QLatin1Char('%'))) return std::floor(pos.chopped(1).toDouble() * vessel_h / 100);
    return _graphics::convert(0, pos.toDouble(), {._proportional = true})._height;
}

}  // namespace

void _item_recipient_ui::draw_accessories(const _recipient_update& u) {
    _recipient* r = u._recipient.get();
    const QStringList wanted = r ? r->accesories() : QStringList();
    for (const QString& name : QStringList(_accesories)) {
        if (wanted.contains(name)) continue;
        if (_accessory_ui* a = accessory(name)) {
            a->off_owner(this);
            a->destroy();
        }
        _accesories.removeAll(name);
    }
    for (const QString& name : wanted) {
        if (_accesories.contains(name)) continue;
        _accessory_ui* a = nullptr;
        if (name == bar::SHAKER_TIN)
            a = add<_shaker_tin_ui>();
        else if (name == bar::STRAINER)
            a = add<_strainer_ui>(_showAsTool);
        else
            continue;
        a->set_visible(false);
        a->_responsive_size({._proportional = true});
        _accesories.append(name);
        a->on(ON_UI_UPDATE_ACCESORY, this, [this](_recipient_command request) {
            request._properties = _btn_properties;
            dispatch_custom(*this, ON_UI_UPDATE_ACCESORY, request);
        });
        place_accessory(*a);
        if (!_showAsTool) a->set_visible(true);
    }
}

void _item_recipient_ui::place_accessory(_accessory_ui& a) {
    _graphics* container = _btn_recipient.get();
    _recipients_graphics_ui* vessel = _mc_glass_recipient.get();
    if (a.accessory_name() == bar::STRAINER) {
        const int h = screen_height();
        if (_showAsTool)
            a.set_y(h - std::floor(0.95 * h) - a.height());
        else
            a.set_y(_get_converted_pos({._px = strainer_slot_y, ._bound = id::from_T}));
        a.set_x(width() / 2 - a.width() / 2);
        return;
    }
    if (!vessel) return;
    _recipient* r = _recipient_properties ? _recipient_properties->_recipient.get() : nullptr;
    if (!_showAsTool) {
        a.set_scale_x(vessel->scale_x() * container->scale_x());
        a.set_scale_y(vessel->scale_y() * container->scale_y());
    }
    // By the vessel's rest place in the container, mapped into this view.
    const double sx = container->scale_x(), sy = container->scale_y();
    const double vessel_h = vessel->height() * sy;
    const double vessel_y = container->y() + vessel_rest_.y * sy;
    const rect base = _base_recipient->bounds_in(container);
    a.set_x(container->x() + (base.x + base.width / 2) * sx - a.width() / 2);
    a.set_y(vessel_h - shaker_offset(r ? r->shaker_pos() : QString(), vessel_h) - a.height() + vessel_y);
}

void _item_recipient_ui::_init_animation(const QStringList& list) {
    if (!_mc_glass_recipient) return;
    if (list.contains(id::GLASS)) {
        _recipients_graphics_ui* vessel = _mc_glass_recipient.get();
        tween::from(vessel, 0.5, {.y = vessel->y() - 100, .ease = ease::quint_out, .owner = this});
    }
    if (list.contains(bar::SHAKER_TIN)) {
        _accessory_ui* tin = accessory(bar::SHAKER_TIN);
        if (tin && !tin->visible()) {
            const double rest = tin->y();
            tin->set_visible(true);
            tin->set_y(rest - 300);
            tween::to(tin, 0.3, {.y = rest, .delay = 0.1, .ease = ease::quint_out, .owner = this});
        }
    }
    if (list.contains(bar::STRAINER)) {
        if (_accessory_ui* strainer = accessory(bar::STRAINER)) {
            tween::kill_of(strainer);
            place_accessory(*strainer);
            const double rest = strainer->y();
            strainer->set_visible(true);
            strainer->set_y(rest - 300);
            tween::to(strainer, 0.3, {.y = rest, .delay = 0.1, .ease = ease::quint_out, .owner = this});
        }
    }
}

void _item_recipient_ui::build_buttons(const _recipient_update& u) {
    _graphics* container = _btn_recipient.get();
    if (mc_button_holder_) mc_button_holder_->destroy();
    auto* holder = container->add<node>();
    mc_button_holder_ = holder;
    _recipient* r = u._recipient.get();
    if (!r || !actions_shown_) return;
    int n = 0;
    for (const action_button& b : buttons_for(_game_mode, *r)) {
        button_specs specs{._id = id::NONE, ._template = id::TEXT_CENTER};
        specs._idle._bg = {._width = button_width,
                           ._height = button_height,
                           ._line_stroke = 2,
                           ._line_color = 0x222222,
                           ._line_alpha = 0,
                           ._start_color = 0x272727,
                           ._end_color = 0x0D0D0D,
                           ._radius = std::vector<double>{5, 5, 0, 0},
                           ._type = id::GRADIENT};
        specs._idle._textfield = {._font_size = 20,
                                  ._border = false,
                                  ._color = 0xFFFFFF,
                                  ._align = text_align::center,
                                  ._label = _language::_get_text(b.caption).toUpper(),
                                  ._width = button_width,
                                  ._height = 22,
                                  ._y_adjust = QStringLiteral("-10%")};
        auto* button = holder->add<_button_regular>(specs);
        button->set_name(b.command);
        const QString command = b.command;
        button->on(ON_CLICK, this, [this, command](event&) {
            // A served glass is on its way: one serve, one delivery.
            if (delivering_) return;
            dispatch_custom(*this, ON_UI_RECIPIENT_ACTION,
                            _recipient_command{._action = command, ._properties = _btn_properties});
        });
        button->set_x(n * (button->width() + button_gap_px));
        ++n;
    }
    const double row_width = holder->width();
    for (int i = 0; i < holder->child_count(); ++i)
        holder->child_at(i)->set_x(holder->child_at(i)->x() - row_width / 2);
    place_button_row();
}

void _item_recipient_ui::place_button_row() {
    _graphics* container = _btn_recipient.get();
    node* holder = mc_button_holder_.get();
    if (!container || !holder || holder->child_count() == 0) return;
    // The row stands clear above the vessel at rest, what sticks out of its
    // rim and the shaker tin on it: below the vessel the bar's slots come up to
    // the close-up's base. The holder itself sits at the vessel's top centre
    // and its buttons reach up from there, so that normalising the container
    // by its children's places still goes by the base and the vessel.
    double top = _base_recipient->y();
    if (_recipients_graphics_ui* vessel = _mc_glass_recipient.get()) {
        const double settling = vessel_rest_.y - vessel->y();  // still dropping in
        top = std::min(top, vessel->bounds_in(container).y + settling);
        if (node* garnish = vessel->mc_garnish(); garnish && garnish->child_count() > 0)
            top = std::min(top, garnish->bounds_in(container).y + settling);
    }
    double reach = 0;
    if (_accessory_ui* tin = accessory(bar::SHAKER_TIN); tin && container->scale_y() > 0)
        reach = std::max(0.0, top - (tin->y() - container->y()) / container->scale_y());
    const rect base = _base_recipient->bounds_in(container);
    const double rise = reach + std::floor(button_gap_share * screen_height()) + holder->child_at(0)->height();
    if (row_meets_tab_band(top - rise)) {
        stand_buttons_beside_vessel(top - reach);
        return;
    }
    for (int i = 0; i < holder->child_count(); ++i) holder->child_at(i)->set_y(-rise);
    holder->move_to(base.x + base.width / 2, top);
}

double _item_recipient_ui::tab_band_bottom() const {
    return _get_converted_pos({._px = hud::tab_band_top, ._bound = id::from_T}) +
           _get_converted_size({._width = 0, ._height = hud::tab_band_height})._height;
}

bool _item_recipient_ui::row_meets_tab_band(double row_top) const {
    if (!placed_ || !on_stage()) return false;
    const double y = _btn_recipient->local_to_global({0, row_top}).y;
    if (row_ceiling_ && y < *row_ceiling_) return true;
    if (_game_mode != id::PRACTICE && _game_mode != id::CAREER) return false;
    return accessory(bar::SHAKER_TIN) && y < tab_band_bottom();
}

double _item_recipient_ui::row_band_bottom() const { return row_ceiling_ ? *row_ceiling_ : tab_band_bottom(); }

void _item_recipient_ui::_keep_buttons_below(double stage_y) { row_ceiling_ = stage_y; }

void _item_recipient_ui::stand_buttons_beside_vessel(double top) {
    _graphics* container = _btn_recipient.get();
    node* holder = mc_button_holder_.get();
    // A shaker tin on a tall mixing glass lifts a row above it into the band
    // where the tabs open: the buttons then stand in a column at the vessel's
    // right, from the top of the tin down.
    double right = _base_recipient->bounds_in(container).x + _base_recipient->bounds_in(container).width / 2;
    if (_recipients_graphics_ui* vessel = _mc_glass_recipient.get()) right = vessel->bounds_in(container).right();
    if (_accessory_ui* tin = accessory(bar::SHAKER_TIN); tin && container->scale_x() > 0)
        right = std::max(right, (tin->bounds_in(this).right() - container->x()) / container->scale_x());
    const double gap = std::floor(button_gap_share * screen_height());
    top = std::max(top, container->global_to_local({0, row_band_bottom() + gap}).y);
    double y = 0;
    for (int i = 0; i < holder->child_count(); ++i) {
        node* button = holder->child_at(i);
        button->move_to(0, y);
        y += button->height() + gap;
    }
    holder->move_to(right + gap, top);
}

void _item_recipient_ui::_init_click_to_pour_button() {
    _recipient* r = _recipient_properties ? _recipient_properties->_recipient.get() : nullptr;
    if (!r || r->shaker_pos().isEmpty() || !_mc_glass_recipient) return;
    _mc_glass_recipient->on(pointer_events::DOWN, this, &_item_recipient_ui::on_vessel_press);
}

void _item_recipient_ui::on_vessel_press(event& e) {
    e.stop_propagation();
    if (accessory(bar::SHAKER_TIN) || listening_release_) return;
    listening_release_ = true;
    _mc_glass_recipient->on(pointer_events::UP, this, &_item_recipient_ui::on_vessel_release);
    stage_of()->on(pointer_events::UP, this, &_item_recipient_ui::on_vessel_release);
    raise_command(bar::MIXING_GLASS, tool_call::pour_by_click_on{_content()});
}

void _item_recipient_ui::on_vessel_release(event&) {
    if (!listening_release_) return;
    stop_listening_for_release();
    raise_command(bar::MIXING_GLASS, tool_call::pour_by_click_off{});
}

void _item_recipient_ui::stop_listening_for_release() {
    if (!listening_release_) return;
    listening_release_ = false;
    if (_mc_glass_recipient) _mc_glass_recipient->off(pointer_events::UP, this, &_item_recipient_ui::on_vessel_release);
    if (stage* s = stage_of()) s->off(pointer_events::UP, this, &_item_recipient_ui::on_vessel_release);
}

void _item_recipient_ui::_animation_on_deliver() {
    if (delivering_) return;
    delivering_ = true;
    const converted_size size = _get_converted_size({._width = width(), ._height = height(), ._proportional = true});
    tween::to(this, delivery_seconds,
              {.x = screen_width() / 2.0 - size._width * delivery_scale / 2,
               .y = screen_height() / 2.0 - size._height * delivery_scale / 2,
               .scale = delivery_scale,
               .tint = tint_to{0xFFFFFF, 1},
               .ease = ease::quint_out});
    object* owner = hand_off_.owner ? hand_off_.owner : this;
    handle<_item_recipient_ui> self = this;
    handle<object> keeper = owner;
    auto report = hand_off_.report;
    const _recipient_command done{._action = bar::DELIVER_RECIPIENT, ._properties = _btn_properties};
    application::current().time().after(owner, delivery_seconds * 1000, [self, report, done] {
        if (report) {
            report(done);
        } else if (self) {
            dispatch_custom(*self, ON_UI_RECIPIENT_ACTION, done);
        }
        if (self) self->_btn_properties.reset();
    });
}

void _item_recipient_ui::_animation_shaking() {
    sounds_.start(id::FX_SHAKER);
    _accessory_ui* tin = accessory(bar::SHAKER_TIN);
    if (!tin) return;
    tin->set_visible(true);
    tween::kill_of(tin);
    tween::to(tin, 0.05, {.y = tin->y() - 20, .repeat = -1, .yoyo = true, .owner = this});
}

void _item_recipient_ui::_animation_stop_shaking() {
    sounds_.stop(id::FX_SHAKER);
    _accessory_ui* tin = accessory(bar::SHAKER_TIN);
    if (!tin) return;
    tween::kill_of(tin);
    tin->set_y(0);
}

void _item_recipient_ui::_animation_pouring(int) {
    tween::kill_of(this);
    set_rotation(0);
    tween::to(this, 0.9, {.rotation = -3, .repeat = -1, .yoyo = true});
}

void _item_recipient_ui::_animation_stop_pouring() {
    tween::kill_of(this);
    tween::to(this, 1, {.rotation = 0, .ease = ease::quint_out});
}

}  // namespace korvel
