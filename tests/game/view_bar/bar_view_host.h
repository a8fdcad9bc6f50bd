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
#include "game/sim/bar_game.h"
#include "runtime/display/snapshot.h"
#include "studio/_graphics.h"

namespace korvel::testing {

struct bar_view_host : bar_game {
    std::vector<handle<_item_recipient_ui>> slots;
    handle<_tool_view> tool;
    handle<node> tool_holder;

    // The game's pictures, clips and fonts, seen from the working copy's folder.
    static std::function<void()> link_assets(bar_view_host* self) {
        return [self] {
            const QString built = QFileInfo(shipped_database()).absolutePath() + "/_assets";
            QFile::link(built, self->dir.filePath("_assets"));
        };
    }

    explicit bar_view_host(const QString& mode) : bar_game(mode, link_assets(this)) {
        _screen_size::current() = {480, 800};
        auto* row = app->stage().add<node>();
        const auto& records = elements->_game_elements()._recipients._items;
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto* v = row->add<_item_recipient_ui>(records[i]);
            v->move_to(10 + 92.0 * double(i), 60);
            slots.emplace_back(v);
            v->on(ON_CLICK, view.get(), [this](event& e) { pass_on(*view, ON_UI_RECIPIENT_ACTION, cast(e)); });
            forward_commands(*v);
        }
        tool_holder = app->stage().add<node>();
        ai->on(ON_RECIPIENT_UPDATE, view.get(), [this](event& e) { recipient_update(cast(e)); });
        ai->on(ON_ACTUAL_TOOL_UPDATE, view.get(),
               [this](event& e) { build_tool(cast(e).params_as<_actual_tool_update>()._properties); });
        ai->on(ON_ACTION_UPDATE, view.get(), [this](event& e) { play(cast(e).params_as<_action_update>()._action); });
        advance(100);
    }

    static _customEvent& cast(event& e) { return static_cast<_customEvent&>(e); }

    void forward_commands(object& v) {
        for (const auto& t : {ON_UI_TOOL_ACTION, ON_UI_RECIPIENT_ACTION, ON_UI_UPDATE_ACCESORY})
            v.on(t, view.get(), [this](event& e) { pass_on(*view, cast(e)); });
    }

    void recipient_update(const _customEvent& e) {
        const auto& u = e.params_as<_recipient_update>();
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
        if (!record) return;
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
            b->move_to(60, 0);
            made = b;
        } else if (type == bar::MIXING_GLASS || type == id::GLASS) {
            auto* c = holder->add<_item_recipient_ui>(record, true);
            c->_update({._recipient = slot(record->_id), ._mode = {bar::ALL}});
            c->set_x(240 - c->width() / 2);
            made = c;
        } else {
            made = holder->add<_dummy_tool_ui>();
        }
        made->set_name(type);
        tool = made;
        forward_commands(*made);
        made->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, view.get(), [made](event&) {
            if (dynamic_cast<_drag_ui*>(made)) return;
            made->set_x(240 - made->width() / 2);
            made->set_y(800 - 184 - made->height());
        });
    }

    void play(const _actions_info& a) {
        _tool_view* v = tool.get();
        if (!v) return;
        const QString& s = a._state;
        const int current = current_recipient() ? current_recipient()->slot() : 2;
        if (s == bar::POURING)
            v->_animation_pouring(current);
        else if (s == bar::STOP_POURING)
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
        else if (s == bar::DELIVER)
            v->_animation_on_deliver();
    }

    // ---- a finger ----
    point centre(const node& n) const {
        const rect b = n.bounds_in(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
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

    void shot(const QString& name) {
        const QByteArray dir = qgetenv("KORVEL_SHOTS");
        if (dir.isEmpty()) return;
        render_stage(app->stage(), 480, 800).save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
};

}  // namespace korvel::testing
