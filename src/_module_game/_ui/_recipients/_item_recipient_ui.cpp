// The recipient view's structure: building, the vessel picture, the layout of
// both forms, the highlight of the current slot, the order name and clock.

#include "_module_game/_ui/_recipients/_item_recipient_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"

namespace korvel {

namespace {

// The slot's look, in design units and percentages of the screen height.
constexpr double slot_base_scale = 0.3;
const QString base_y = QStringLiteral("5%");
const QString name_y = QStringLiteral("11%");
const QString clock_y = QStringLiteral("10%");
const QString highlight_y = QStringLiteral("-3%");
constexpr double highlight_scale = 1.4;
constexpr double active_rise = -10;
constexpr double drop_in_px = 20;
constexpr double drop_in_seconds = 0.5;
constexpr double arrow_rise_px = 30;
constexpr double arrow_at = 0.2;  // of the container's height from its top
constexpr double name_box_width = 86;
constexpr double name_box_height = 60;
constexpr double name_zoom = 4;
// A slot's glass no taller than this, so that a tall one grown as the current
// slot stays below the close-up's turntable.
constexpr double slot_glass_height = 64;
const QString arrow_name = QStringLiteral("_base_recipient_flecha");

int pos_y(const _graphics& g, const QString& px) { return g._get_converted_pos({._px = px, ._bound = id::from_T}); }

}  // namespace

_item_recipient_ui::_item_recipient_ui(element_ptr slot_record, bool showAsTool)
    : _btn_properties(std::move(slot_record)), _showAsTool(showAsTool) {}

void _item_recipient_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _item_recipient_ui::build() {
    _game_mode = _main_setup::getInstance()._game_mode();
    _accesories.clear();
    auto* container = add<_graphics>();
    _btn_recipient = container;

    auto* base = container->add<_graphics>(QStringLiteral("mc_base_recipient"));
    _base_recipient = base;
    if (text_field* label = base->mc_label()) label->set_text(QString());
    if (!_showAsTool) {
        base->set_scale(slot_base_scale);
        const int slot = _btn_properties ? _btn_properties->_id : -1;
        if (text_field* label = base->mc_label())
            label->set_text(slot == 0   ? QStringLiteral("MIXING GLASS")
                            : slot == 1 ? QStringLiteral("BLENDER")
                                        : QString());
    }
    base->_responsive_size({._proportional = true});
    base->set_y(pos_y(*this, base_y));
    base->goto_and_stop(QStringLiteral("_off"));

    show_arrow();

    if (!_showAsTool) {
        auto* holder = add<node>();
        _mc_recipe_name = holder;
        holder->set_x(base->x() + base->width() / 2);
        holder->set_y(pos_y(*this, name_y));
        auto* label = holder->add<_textfield>(textfield_patch{._font_size = 13,
                                                              ._border = false,
                                                              ._color = 0xFFFFFF,
                                                              ._align = text_align::center,
                                                              ._leading = -4,
                                                              ._label = QString(),
                                                              ._autosize = auto_size::none,
                                                              ._multiline = true,
                                                              ._wordWrap = true,
                                                              ._width = name_box_width,
                                                              ._height = name_box_height,
                                                              ._cacheasbitmap = true},
                                              _responsive_specs{._ignore_orientation = false,
                                                                ._proportional = true,
                                                                ._template = id::TAKE_MIN,
                                                                ._dynamic_font_size = false});
        _recipe_label = label;
        label->set_x(-label->width() / 2);

        if (_btn_properties && _btn_properties->_type == id::GLASS) {
            auto* clock = add<_clock_ui>(_clock_specs{._alert_colors = true});
            _mc_recipe_clock = clock;
            clock->set_x(base->x() + base->width() / 2);
            clock->set_y(pos_y(*this, clock_y));
            clock->set_alpha(0);
            if (_game_mode == id::RECIPE_MANAGER) clock->set_visible(false);
        }
    }
    container->on(pointer_events::DOWN, this, &_item_recipient_ui::on_press);
    container->set_name(bar::SET_ACTUAL_DHP);
}

void _item_recipient_ui::show_arrow() {
    _graphics* container = _btn_recipient.get();
    if (!container || container->child_named(arrow_name)) return;
    auto* arrow = container->add<_graphics>(QStringLiteral("mc_base_recipient_flecha"));
    arrow->set_name(arrow_name);
    _base_recipient_flecha = arrow;
    arrow->_responsive_size({._proportional = true});
    arrow->set_x(container->width() / 2 - arrow->width() / 2);
    const double at = container->height() * arrow_at;
    arrow->set_y(at + arrow_rise_px);
    tween::to(arrow, 0.5, {.y = at, .ease = ease::quint_out, .owner = this});
}

void _item_recipient_ui::on_press(event&) {
    dispatch_custom(*this, ON_RECIPIENT_CLICK,
                    _recipient_command{._action = bar::SET_ACTUAL_DHP, ._properties = _btn_properties});
}

void _item_recipient_ui::_update(const _recipient_update& _properties, bool asVirtual) {
    if (!built_) return;
    _recipient_properties = _properties;
    const QStringList& mode = _properties._mode;
    _recipient* r = _properties._recipient.get();
    if (mode.contains(bar::ALL)) {
        draw_picture(r ? r->type() : std::nullopt);
        draw_accessories(_properties);
        draw_contents(_properties);
    }
    if (mode.contains(bar::ALL) || mode.contains(bar::POUR_PROGRESS_BAR)) draw_level(_properties);
    if (_showAsTool && !asVirtual && !mode.contains(bar::POUR_PROGRESS_BAR)) lay_out_close_up();
    if (mode.contains(bar::RECIPE_NAME) && !_showAsTool) update_recipe_name();
}

void _item_recipient_ui::draw_picture(const std::optional<QString>& type) {
    if (!type || type->isEmpty()) {
        _activate(false);
        show_arrow();
        clear_picture();
        return;
    }
    if (_mc_glass_recipient && _mc_glass_recipient->name() == *type) return;
    clear_picture();
    _graphics* container = _btn_recipient.get();
    if (!_showAsTool) {
        _mc_glass_recipient_icon = container->add<_graphics>(_recipients_graphics_ui::icon_name_for(*type));
    }
    auto* vessel = container->add<_recipients_graphics_ui>(_recipients_graphics_ui::clip_name_for(*type));
    vessel->set_name(*type);
    _mc_glass_recipient = vessel;
    vessel->_responsive_size({._proportional = true});
    // Centred on the base, on its upper third: the view's own width would
    // count whatever else it shows at the moment, such as an order's name
    // still zooming in.
    node* base = _base_recipient.get();
    const rect drawn_base = base->bounds_in(container);
    const double centre_x = drawn_base.x + drawn_base.width / 2;
    auto stand = [&](node& n) {
        n.set_x(centre_x - n.width() / 2);
        n.set_y(base->y() - n.height() + base->height() / 3);
    };
    if (_graphics* icon = _mc_glass_recipient_icon.get()) {
        icon->_responsive_size({._proportional = true});
        const double tallest = convert(slot_glass_height, slot_glass_height, {._proportional = true})._height;
        if (_btn_properties && _btn_properties->_type == id::GLASS && icon->height() > tallest)
            icon->set_scale(icon->scale_x() * tallest / icon->height());
        // The icon is the glass here: of the drawing only what is inside it
        // shows, so that no outline of the large glass strays beside the icon;
        // and the blender's light, which tells that it runs.
        static const QStringList inside{QStringLiteral("mc_liquid_mask"),    QStringLiteral("mc_on_off"),
                                        QStringLiteral("mc_liquid_content"), QStringLiteral("mc_liquid_content_wave"),
                                        QStringLiteral("mc_solids"),         QStringLiteral("_sugar_salt"),
                                        QStringLiteral("mc_garnish"),        QStringLiteral("mc_mark_B"),
                                        QStringLiteral("mc_mark_R")};
        for (int i = 0; i < vessel->child_count(); ++i)
            if (node* part = vessel->child_at(i); !inside.contains(part->name())) part->set_visible(false);
        vessel->set_width(icon->width());
        vessel->set_height(icon->height());
        stand(*icon);
        stand(*vessel);
        // The rest place is taken before the drop-in moves it.
        vessel_rest_ = {vessel->x(), vessel->y()};
        for (node* n : {static_cast<node*>(icon), static_cast<node*>(vessel)})
            tween::from(n, drop_in_seconds, {.y = n->y() - drop_in_px, .ease = ease::quint_out, .owner = this});
    } else {
        stand(*vessel);
        vessel_rest_ = {vessel->x(), vessel->y()};
        _init_click_to_pour_button();
    }
    if (_base_recipient_flecha) _base_recipient_flecha->destroy();
}

void _item_recipient_ui::clear_picture() {
    stop_listening_for_release();
    if (_mc_glass_recipient) _mc_glass_recipient->destroy();
    if (_mc_glass_recipient_icon) _mc_glass_recipient_icon->destroy();
    unit_loaders_.clear();
}

void _item_recipient_ui::lay_out_close_up() {
    _graphics* container = _btn_recipient.get();
    // The row stands above the vessel: the old one must not count in the normalisation.
    if (mc_button_holder_) mc_button_holder_->destroy();
    const point before = _mc_glass_recipient ? point{_mc_glass_recipient->x(), _mc_glass_recipient->y()} : point{};
    container->_update_reg_point({.x = true, .y = true});
    if (_recipients_graphics_ui* vessel = _mc_glass_recipient.get()) {
        // The drop-in may be under way: keep the rest place, shifted as the container was,
        // and let the drop land there rather than on the place it set out for.
        const bool dropping = before.y != vessel_rest_.y;
        const point shift{vessel->x() - before.x, vessel->y() - before.y};
        vessel_rest_ = {vessel_rest_.x + shift.x, vessel_rest_.y + shift.y};
        if (dropping && shift.y != 0)
            tween::to(vessel, drop_in_seconds, {.y = vessel_rest_.y, .ease = ease::quint_out, .owner = this});
    }
    for (const QString& name : _accesories)
        if (_accessory_ui* a = accessory(name)) place_accessory(*a);
    _update_reg_point({.x = true, .y = true});
    placed_ = false;
    if (_recipient_properties) build_buttons(*_recipient_properties);
    if (!keep_position_) {
        // By the bottom edge: the button row reaches above the view's origin.
        const rect drawn = bounds_in(this);
        set_y(screen_height() - _get_converted_pos({._px = close_up_bottom, ._bound = id::from_T}) -
              (drawn.y + drawn.height));
        // Placed, the row can tell whether it reaches into the tabs' band; it
        // only ever moves down from there, so the bottom edge stays put.
        placed_ = true;
        place_button_row();
    }
    _init_animation(_accesories);
}

void _item_recipient_ui::update_recipe_name() {
    _recipient* r = _recipient_properties ? _recipient_properties->_recipient.get() : nullptr;
    const order_ptr order = r ? r->recipe_assigned() : nullptr;
    _textfield* label = _recipe_label.get();
    if (!label) return;
    _clock_ui* clock = _mc_recipe_clock.get();
    if (order) {
        label->set_visible(true);
        label->_text(order->_name.toUpper());
        node* holder = _mc_recipe_name.get();
        // The name zooms about the middle of its lines, not its top, so that at
        // four times its size it stays above the bottom bar.
        const text_field* tf = label->_tf();
        const double box = tf && tf->box_height() > 0 ? tf->box_height() : 1;
        const double middle = label->height() * std::min(1.0, tf ? tf->text_height() / box : 1) / 2;
        const double rest_y = pos_y(*this, name_y);
        holder->set_scale(name_zoom);
        holder->set_y(rest_y - middle * (name_zoom - 1));
        tween::to(holder, 0.5, {.y = rest_y, .scale = 1, .ease = ease::quint_out, .owner = this});
        if (clock) {
            clock->_start();
            clock->set_alpha(0);
            tween::to(clock, 1, {.alpha = 1, .delay = 0.5, .ease = ease::quint_out, .owner = this});
        }
        return;
    }
    label->_text(QString());
    label->set_visible(false);
    if (clock) {
        clock->_stop();
        tween::to(clock, 0.5, {.alpha = 0, .ease = ease::quint_out, .owner = this});
    }
}

void _item_recipient_ui::_activate(bool active) {
    _graphics* container = _btn_recipient.get();
    _graphics* base = _base_recipient.get();
    if (!container || !base) return;
    if (active) {
        base->set_alpha(1);
        base->goto_and_stop(QStringLiteral("_on"));
        container->set_y(active_rise);
        if (_mc_glass_recipient_icon) glass_highlight(true);
    } else {
        glass_highlight(false);
        base->set_alpha(0.5);
        base->goto_and_stop(QStringLiteral("_off"));
        container->set_y(0);
    }
    base->set_y(pos_y(*this, base_y));
}

void _item_recipient_ui::glass_highlight(bool on) {
    if (!_btn_properties || _btn_properties->_id <= 1) return;
    _graphics* container = _btn_recipient.get();
    if (on) {
        const double before = container->width();
        if (_game_mode != id::RECIPE_MANAGER) {
            container->set_scale(highlight_scale);
            container->set_y(pos_y(*this, highlight_y));
        }
        container->set_x((before - container->width()) / 2);
    } else {
        container->set_scale(1);
        container->move_to(0, 0);
    }
    for (const QString& name : _accesories)
        if (_accessory_ui* a = accessory(name)) place_accessory(*a);
}

void _item_recipient_ui::_pause() {
    if (_mc_recipe_clock) _mc_recipe_clock->_pause();
}

void _item_recipient_ui::_restart() {
    if (_mc_recipe_clock) _mc_recipe_clock->_restart();
}

_accessory_ui* _item_recipient_ui::accessory(const QString& name) const { return child_as<_accessory_ui>(name); }

void _item_recipient_ui::on_destroy() {
    stop_listening_for_release();
    sounds_.stop_looping();
    unit_loaders_.clear();
    if (_mc_recipe_clock) _mc_recipe_clock->destroy();
    if (mc_rotation_pour_display_) {
        mc_rotation_pour_display_->off_owner(this);
        mc_rotation_pour_display_->destroy();
    }
    remove_children();
    _btn_properties.reset();
    _tool_view::on_destroy();
}

}  // namespace korvel
