#pragma once
// The game view on the stage over a real simulation, connected to it as the
// game screen connects them: the recipients area's slot views and the
// current-tool view that the controller's current tool asks for, rebuilt on
// every change and played by every action state. A test plays by pressing,
// dragging and tilting as a player does, or sends the stand-in view's
// commands as the sim tests do.

#include <QFileInfo>
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_panels.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_drag_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "_module_general/_main_setup/_main_sounds.h"
#include "game/sim/bar_game.h"
#include "runtime/audio/sound_manager.h"
#include "runtime/display/snapshot.h"
#include "studio/_graphics.h"

namespace korvel::testing {

struct bar_view_host : bar_game {
    handle<_module_game_ui> game_view;
    // The recipients area's slot views, by slot id.
    std::vector<handle<_item_recipient_ui>> slots;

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
        : bar_game(mode, link_assets(this, language), false) {
        app->stage().resize(screen_w, screen_h);
        _screen_size::current() = {screen_w, screen_h};
        _main_sounds::getInstance().init();
        // The device's motion source wires itself once, at its first use; every run starts with it wired.
        app->platform().motion_sensor->wake();
        if (!bottom_bar_panels::current().recipe_book) install_recipe_panels();
        game_view = app->stage().add<_module_game_ui>(elements->_game_elements());
        _module_game::connect(*game_view, *ai);
        game_view->on(ON_UI_TOOL_ACTION, view.get(),
                      [this](const _tool_command& c) { commands.append(command_text(c._function)); });
        game_view->on(ON_UI_RECIPIENT_ACTION, view.get(), [this](const _recipient_command& c) {
            if (c._action == bar::DELIVER_RECIPIENT) ++deliveries_reported;
        });
        game_view->_start_screens();
        ai->_start();
        if (auto* area = game_view->_area_recipents()) {
            area->_disable_recipients();
            slots = area->_recipients;
        }
        advance(1500);
        // A practice opens on the recipe book, the recipe manager on the glasses menu; the bar lies under them.
        if (auto* book = game_view->_bottom_slice_bar(); book && mode == id::PRACTICE) book->_close_slider();
        if (mode == id::RECIPE_MANAGER) game_view->_close_all_menues();
        advance(600);
    }

    // The game view goes before the controller and the catalogue it reads, as when the game screen is left.
    ~bar_view_host() {
        if (game_view) game_view->destroy();
    }

    // What plays besides the background music, which the game view starts and which plays on across screens.
    QStringList bar_sounds() const {
        QStringList playing = app->platform().sound->playing();
        playing.removeAll(_main_sounds::getInstance().actual_background_music());
        return playing;
    }

    static int W() { return _graphics::screen_width(); }
    static int H() { return _graphics::screen_height(); }

    // The game view's current-tool view, and the node that holds it.
    _tool_view* tool() const { return game_view ? game_view->_ui_actual_tool() : nullptr; }
    node* tool_holder() const { return game_view ? game_view->_ui_actual_tool_holder() : nullptr; }

    // What the views raised, as "function:argument" ("turn_on:#_COKE", "release_drag:3", "turn_off:").
    QStringList commands;
    int deliveries_reported = 0;
    bool practising = false;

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
        return dynamic_cast<T*>(tool());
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
        for (int i = 0; i < 2 && !(tool() && tool()->name() == slot_record(id)->_type); ++i) tap_slot(id);
        advance(600);
        ASSERT_TRUE(tool() && tool()->name() == slot_record(id)->_type)
            << "the tool is " << (tool() ? tool()->name().toStdString() : "none");
    }

    // Everything of the views goes, as when the game screen is left.
    void destroy_views() {
        if (game_view) game_view->destroy();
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
