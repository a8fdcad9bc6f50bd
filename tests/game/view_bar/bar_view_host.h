#pragma once
// The bar views on the stage over a real simulation: one recipient slot view
// per slot, and the current-tool view that the controller's current tool
// asks for, rebuilt on every change and played by every action state. Their
// commands reach the controller through the stand-in view, so a test plays
// by pressing, dragging and tilting as a player does.

#include <QFileInfo>
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_drag_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "_module_general/_main_setup/_main_sounds.h"
#include "game/sim/bar_game.h"
#include "runtime/display/snapshot.h"
#include "studio/_graphics.h"

namespace korvel::testing {

struct bar_view_host : bar_game {
    std::vector<handle<_item_recipient_ui>> slots;
    handle<_graphics> slot_row;
    handle<_tool_view> tool;
    handle<node> tool_holder;

    // The game's pictures, clips and fonts, seen from the working copy's folder.
    static std::function<void()> link_assets(bar_view_host* self, int language = 1) {
        return [self, language] {
            _main_setup::getInstance()._language(language);
            const QString built = QFileInfo(shipped_database()).absolutePath() + "/_assets";
            QFile::link(built, self->dir.filePath("_assets"));
        };
    }

    // `language` 1 is English, 2 Spanish: the catalogue's names are read in it.
    explicit bar_view_host(const QString& mode, int screen_w = 480, int screen_h = 800, int language = 1)
        : bar_game(mode, link_assets(this, language)) {
        app->stage().resize(screen_w, screen_h);
        _screen_size::current() = {screen_w, screen_h};
        // The tool's close-up lies under the recipients, as in the game view.
        tool_holder = app->stage().add<node>();
        _main_sounds::getInstance().init();
        // The device's motion source wires itself once, at its first use; every run starts with it wired.
        app->platform().motion_sensor->wake();
        build_slots();
        ai->on(ON_RECIPIENT_UPDATE, view.get(), [this](const _recipient_update& u) { recipient_update(u); });
        ai->on(ON_ACTUAL_TOOL_UPDATE, view.get(), [this](const _actual_tool_update& u) { build_tool(u._properties); });
        ai->on(ON_ACTION_UPDATE, view.get(), [this](const _action_update& u) { play(u._action); });
        advance(100);
    }

    static int W() { return _graphics::screen_width(); }
    static int H() { return _graphics::screen_height(); }

    // The slots in a row at the bottom of the screen, where the recipients
    // area puts them: the mixing glass on the right, the blender on the left,
    // the glasses between them, the row's top at 79 % of the screen height.
    void build_slots() {
        auto* row = app->stage().add<_graphics>();
        slot_row = row;
        const double r = _graphics::convert(320, 80, {._proportional = true})._width;
        const int spread[] = {125, -125, 0, -65, 65};
        const auto& records = elements->_game_elements()._recipients._items;
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto* v = row->add<_item_recipient_ui>(records[i]);
            const int p = i < std::size(spread) ? spread[i] : 0;
            v->move_to(r / 2 + std::floor(p * (r / 2) / 100) - v->width() / 2, i < 2 ? std::floor(5.0 * H() / 100) : 0);
            slots.emplace_back(v);
            relay(*v, ON_RECIPIENT_CLICK, *view, ON_UI_RECIPIENT_ACTION);
            forward_commands(*v);
        }
        row->_update_reg_point({.x = true, .y = true});
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i]->_update({._recipient = slot(int(i)), ._mode = {bar::ALL, bar::RECIPE_NAME}});
        row->move_to(std::floor(W() / 2.0 - row->width() / 2), H() - std::floor(21.0 * H() / 100));
    }

    // What the views raised, as "function:argument" ("turn_on:#_COKE", "release_drag:3", "turn_off:").
    QStringList commands;
    int deliveries_reported = 0;
    bool practising = false;

    void forward_commands(object& v) {
        v.on(ON_UI_TOOL_ACTION, view.get(),
             [this](const _tool_command& c) { commands.append(command_text(c._function)); });
        relay(v, ON_UI_TOOL_ACTION, *view);
        relay(v, ON_UI_RECIPIENT_ACTION, *view);
        relay(v, ON_UI_UPDATE_ACCESORY, *view);
    }

    static QString command_text(const tool_function& f) {
        QString text;
        const auto said = [&text](const char* name, const QString& argument = {}) {
            text = QLatin1String(name) + QLatin1Char(':') + argument;
        };
        call_method(
            f, [&](const tool_call::pour_by_click_on& c) { said("pour_by_click_on", c._content); },
            [&](const tool_call::pour_by_click_off&) { said("pour_by_click_off"); },
            [&](const tool_call::turn_on& c) { said("turn_on", c._content); },
            [&](const tool_call::turn_off&) { said("turn_off"); },
            [&](const tool_call::turn_on_scoop_ice& c) { said("turn_on_scoop_ice", c._content); },
            [&](const tool_call::turn_off_scoop_ice&) { said("turn_off_scoop_ice"); },
            [&](const tool_call::release_drag& c) { said("release_drag", QString::number(c._recipient)); });
        return text;
    }

    template <class T>
    T* tool_as() const {
        return dynamic_cast<T*>(tool.get());
    }

    // The states the controller reported since `from`.
    QStringList states_since(std::size_t from) const {
        QStringList out;
        for (std::size_t i = from; i < actions.size(); ++i) out.append(actions[i]._state);
        return out;
    }
    // Advances frame by frame until the controller reports `state`, at most `ms`.
    bool advance_until(const QString& state, double ms) {
        const std::size_t from = actions.size();
        for (double t = 0; t < ms; t += 16) {
            if (states_since(from).contains(state)) return true;
            advance(16);
        }
        return states_since(from).contains(state);
    }

    // An order in glass slot `id` with a glass of `type`, made the current recipient by taps on its slot.
    void glass_in_slot(int id, const QString& type) {
        if (!slot(id)->recipe_assigned() && !practising) {
            practising = true;
            practice({1, 2, 3});
        }
        for (int i = 0; i < 50 && !slot(id)->recipe_assigned(); ++i) advance(100);
        ASSERT_TRUE(slot(id)->recipe_assigned()) << "no order in slot " << id;
        choose_glass(id, type);
        advance(100);
        tap_slot_until_current(id);
    }
    void tap_slot_until_current(int id) {
        for (int i = 0; i < 3 && !(current_recipient() && current_recipient()->slot() == id); ++i) tap_slot(id);
        ASSERT_TRUE(current_recipient() && current_recipient()->slot() == id)
            << "slot " << id << " current " << (current_recipient() ? current_recipient()->slot() : -9);
    }
    // A finger on the slot's vessel, or on its base while it has none.
    void tap_slot(int id) {
        const _item_recipient_ui& v = *slots[std::size_t(id)];
        tap(v.mc_glass_icon() ? *v.mc_glass_icon() : *v.base_recipient());
    }
    // Taps the current slot again, which makes its recipient the tool: its close-up.
    void show_close_up(int id) {
        tap_slot_until_current(id);
        for (int i = 0; i < 2 && !(tool && tool->name() == slot_record(id)->_type); ++i) tap_slot(id);
        advance(600);
        ASSERT_TRUE(tool && tool->name() == slot_record(id)->_type)
            << "the tool is " << (tool ? tool->name().toStdString() : "none");
    }

    // Everything of the views goes, as when the game screen is left.
    void destroy_views() {
        if (tool) tool->destroy();
        for (auto& v : slots)
            if (v) v->destroy();
        if (slot_row) slot_row->destroy();
        if (tool_holder) tool_holder->destroy();
    }

    void recipient_update(const _recipient_update& u) {
        if (!u._recipient) return;
        const int id = u._recipient->slot();
        if (id >= 0 && id < int(slots.size()) && slots[std::size_t(id)]) slots[std::size_t(id)]->_update(u);
        if (auto* close_up = dynamic_cast<_item_recipient_ui*>(tool.get());
            close_up && close_up->btn_properties() && close_up->btn_properties()->_id == id)
            close_up->_update(u);
        if (auto* blender = dynamic_cast<_blender_ui*>(tool.get()); blender && id == 1) blender->_blender()->_update(u);
        if (u._mode.contains(bar::NEW_ACTUAL_RECIPIENT) || u._mode.contains(bar::ALL))
            for (auto& s : slots)
                if (s) s->_activate(current_recipient() && s->btn_properties()->_id == current_recipient()->slot());
    }

    void build_tool(const element_ptr& record) {
        if (tool) tool->destroy();
        if (!record || !tool_holder) return;
        const QString& type = record->_type;
        _tool_view* made = nullptr;
        node* holder = tool_holder.get();
        if (type == bar::BOTTLE)
            made = holder->add<_bottle_ui>(record);
        else if (type == bar::SODA_GUN)
            made = holder->add<_soda_gun_ui>();
        else if (type == id::ICE)
            made = holder->add<_ice_scoope_ui>();
        else if (type == bar::SQUEEZE)
            made = holder->add<_squeeze_ui>();
        else if (type == bar::MUDDLER)
            made = holder->add<_muddler_ui>();
        else if (type == bar::SPOON)
            made = holder->add<_spoon_ui>();
        else if (type == bar::UNIT || type == bar::SHAKER_TIN || type == bar::STRAINER)
            made = holder->add<_drag_ui>(record, slots, current_recipient() ? current_recipient()->slot() : -1,
                                         type == bar::UNIT);
        else if (type == bar::BLENDER) {
            auto* b = holder->add<_blender_ui>(record, true);
            b->_blender()->_update({._recipient = slot(1), ._mode = {bar::ALL}});
            b->_init_turn_on_button();
            b->_init_click_to_pour_button();
            made = b;
        } else if (type == bar::MIXING_GLASS || type == id::GLASS) {
            auto* c = holder->add<_item_recipient_ui>(record, true);
            c->_update({._recipient = slot(record->_id), ._mode = {bar::ALL}});
            // The game view carries the 2 s delivery past the close-up's end.
            c->_hand_delivery_to({view.get(), [this](const _recipient_command& done) {
                                      ++deliveries_reported;
                                      dispatch_custom(*view, ON_UI_RECIPIENT_ACTION, done);
                                  }});
            made = c;
        } else {
            made = holder->add<_dummy_tool_ui>();
        }
        made->set_name(type);
        tool = made;
        forward_commands(*made);
        if (type == bar::SQUEEZE || type == bar::MIXING_GLASS || type == id::GLASS || type == bar::BLENDER)
            place(*made);
        else
            made->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, view.get(), [this](event&) {
                if (tool) place(*tool);
            });
    }

    // Where the game view puts each tool view, by its name.
    static void place(_tool_view& v) {
        const QString& name = v.name();
        if (name == bar::SODA_GUN || name == bar::BOTTLE || name == id::ICE || name == bar::MUDDLER ||
            name == bar::SPOON)
            v._responsive_size({._proportional = true});
        v.set_x(v._get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_X}));
        if (name == bar::SQUEEZE)
            v.set_y(v._get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_Y}));
        else if (name == bar::SODA_GUN)
            v.set_y(v._get_converted_pos({._px = QStringLiteral("15%"), ._bound = id::from_T}));
        else
            v.set_y(v._get_converted_pos({._px = QStringLiteral("23%"), ._bound = id::from_B}));
    }

    void play(const _actions_info& a) {
        _tool_view* v = tool.get();
        if (!v) return;
        const QString& s = a._state;
        const int current = current_recipient() ? current_recipient()->slot() : 2;
        if (s == bar::POURING) {
            if (auto* r = dynamic_cast<_item_recipient_ui*>(v); !(r && r->_type() == a._tool))
                v->_animation_pouring(current);
        } else if (s == bar::STOP_POURING)
            v->_animation_stop_pouring();
        else if (s == bar::SHAKING)
            v->_animation_shaking();
        else if (s == bar::STOP_SHAKING)
            v->_animation_stop_shaking();
        else if (s == bar::STIRRING)
            v->_animation_stirring();
        else if (s == bar::STOP_STIRRING)
            v->_animation_stop_stirring();
        else if (s == bar::MUDDLING)
            v->_animation_muddling();
        else if (s == bar::STOP_MUDDLING)
            v->_animation_stop_muddling();
        else if (s == bar::SCOOPING_ICE)
            v->_animation_scooping_ice();
        else if (s == bar::ICE_ON_SCOOPE)
            v->_animation_ice_on_scoope();
        else if (s == QStringLiteral("#_EMPTY_SCOOP"))
            v->_animation_empty_ice();
        else if (s == bar::SQUEEZE)
            v->_animation_squeeze();
        else if (s == bar::STOP_SQUEEZE)
            v->_animation_stop_squeeze();
        else if (s == bar::DELIVER)
            v->_animation_on_deliver();
    }

    // ---- a finger ----
    point centre(const node& n) const {
        const rect b = n.bounds_in(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(const node& n) { press(centre(n)); }
    void press(point p) { app->stage().pointer_down(p); }
    void move(point p) { app->stage().pointer_move(p); }
    void release(point p) { app->stage().pointer_up(p); }
    void tap(point p) {
        press(p);
        advance(50);
        release(p);
        advance(50);
    }
    void tap(const node& n) { tap(centre(n)); }

    void drag(point from, point to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            advance(16);
        }
        release(to);
        advance(16);
    }

    void shot(const QString& name) {
        const QByteArray dir = qgetenv("KORVEL_SHOTS");
        if (dir.isEmpty()) return;
        render_stage(app->stage(), W(), H()).save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
};

}  // namespace korvel::testing
