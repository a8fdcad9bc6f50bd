#pragma once
// A game screen without its view: the shipped database, the element
// catalogue and the game controller, wired to a stand-in view object that
// sends the commands a player's presses and drags make and records what the
// controller raises. Time is the application's clock, advanced by hand; the
// gestures go through the accelerometer source and the tool commands, as a
// player's would.

#include "_config.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/accelerometer.h"
#include "runtime/display/stage.h"
#include "studio/_customEvent.h"
#include "studio/_db_manager.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace korvel::testing {

// The shipped database that the content build made, beside the test programs.
inline QString shipped_database() {
    const QByteArray dir = qgetenv("KORVEL_APP_DIR");
    return QDir(dir.isEmpty() ? QString(".") : QString::fromLocal8Bit(dir)).filePath("korvel.db");
}

struct bar_game {
    QTemporaryDir dir;
    std::unique_ptr<application> app;
    own<object> view;
    std::unique_ptr<_module_game_elements> elements;
    own<_module_game_ai> ai;

    std::vector<_delivery_result> delivered;
    std::vector<fly_error> fly_errors;
    std::vector<_messagebox_request> popups;
    std::vector<_tutorial_request> tutorials;
    std::vector<QString> screens;
    std::vector<amount_picker_request> pickers;
    std::vector<_glasses_menu_request> glasses_menus;
    std::vector<_actions_info> actions;
    std::vector<QString> dialogs;
    bool answer_popups = true;

    // `prepare` runs on the working copy before anything of the game is built.
    // `start` false leaves the controller unstarted, for a host that connects a view to it first.
    explicit bar_game(const QString& mode, const std::function<void()>& prepare = {}, bool start = true) {
        EXPECT_TRUE(QFile::copy(shipped_database(), dir.filePath("korvel.db"))) << shipped_database().toStdString();
        application_options o;
        o.app_dir = dir.path();
        o.storage_dir = dir.filePath("storage");
        app = std::make_unique<application>(o);
        auto& db = _db_manager::getInstance();
        db._db_init();
        EXPECT_TRUE(db._db_connect().ok);
        if (prepare) prepare();
        auto& setup = _main_setup::getInstance();
        setup._tutorial_on_start(id::NO);
        setup._game_mode(mode);
        _game_stats::getInstance()._load_score();
        _game_stats::getInstance()._init_level_values();
        upright();
        view = make<object>();
        elements = std::make_unique<_module_game_elements>();
        ai = make<_module_game_ai>(elements->_game_elements(), &app->stage());
        ai->_tool_manager->open_dialog = [this](const _dialog_request& r, std::function<void(const QString&)> answer) {
            dialogs.push_back(r._label);
            app->time().after(view.get(), 0, [answer] { answer(bar::OK); });
        };
        wire();
        if (start) ai->_start();
    }

    ~bar_game() {
        if (ai) ai->destroy();
        ai.reset();
        view.reset();
        elements.reset();
        app.reset();
    }

    void wire() {
        auto* c = ai.get();
        view->on(ON_MENU_PICK, c, &_module_game_ai::handler_menu_pick);
        view->on(ON_RECIPIENT_PICK, c, &_module_game_ai::handler_recipient_command);
        view->on(ON_UI_RECIPIENT_ACTION, c, &_module_game_ai::handler_recipient_command);
        view->on(ON_UI_UPDATE_ACCESORY, c, &_module_game_ai::handler_recipient_command);
        view->on(ON_UI_TOOL_ACTION, c, &_module_game_ai::handler_actions_events);
        view->on(ON_RECIPE_MANGER_UPDATE, c, &_module_game_ai::handler_recipe_manager_action);
        view->on(ON_RECIPE_LIST_TO_PRACTICE, c, &_module_game_ai::handler_random_list);
        record(ON_RECIPIENT_DELIVERED, delivered);
        record(ON_FLY_ERROR, fly_errors);
        record(ON_TUTORIAL, tutorials);
        record(ON_SHOW_AMOUNT_PICKER, pickers);
        record(ON_SHOW_GLASSES_MENU, glasses_menus);
        c->on(ON_ACTION_UPDATE, view.get(), [this](const _action_update& got) { actions.push_back(got._action); });
        c->on(ON_CHANGE_SCREEN, view.get(), [this](const _change_screen_request& got) { screens.push_back(got._btn); });
        c->on(ON_MESSAGEBOX, view.get(), [this](const _messagebox_request& request) {
            popups.push_back(request);
            if (!answer_popups) return;
            // The shell shows the popup and the player answers it a moment later.
            app->time().after(view.get(), 500, [request] {
                if (request._handler) request._handler({});
            });
        });
    }

    template <class P>
    void record(const event_key<P>& key, std::vector<P>& into) {
        ai->on(key, view.get(), [&into](const P& got) { into.push_back(got); });
    }

    // ---- time and the device ----
    double now() const { return app->time().now(); }
    void advance(double ms) { app->time().advance(ms); }
    void hold(double y, double x = 0, double z = 0) { app->platform().motion_sensor->hold({x, y, z}); }
    void upright() { hold(1); }

    // A motion of about `ms` read by a detector whose readings come every 500 ms from `since`.
    void motion(double strong_y, double ms, double since) {
        const double next = since + 500 * (std::floor((now() - since) / 500) + 1);
        hold(strong_y);
        app->time().advance_to(next);
        const int k = std::max(0, int(std::lround((ms - 900) / 500)));
        advance(k * 500.0);
        upright();
        advance(1000);
    }

    // ---- the catalogue ----
    element_ptr ingredient(const QString& content) const {
        for (const auto& e : elements->_game_elements()._ingredients._items)
            if (e->_content == content) return e;
        ADD_FAILURE() << "no ingredient " << content.toStdString();
        return nullptr;
    }
    element_ptr glass_record(const QString& type) const {
        for (const auto& e : elements->_game_elements()._glasses._items)
            if (e->_type == type) return e;
        ADD_FAILURE() << "no glass " << type.toStdString();
        return nullptr;
    }
    element_ptr slot_record(int slot) const {
        return elements->_game_elements()._recipients._items.at(std::size_t(slot));
    }
    element_ptr belt(const QString& type) const {
        for (const auto& e : elements->_game_elements()._tools._tool_belt._items)
            if (e->_type == type) return e;
        return nullptr;
    }
    _recipient* slot(int id) const { return ai->_recipient_manager->recipient(id); }
    _recipient* current_recipient() const { return ai->_recipient_manager->actual_recipient(); }
    _hand_tool* current_tool() const { return ai->_tool_manager->actual_tool(); }

    // ---- what the view sends ----
    void pick(const element_ptr& element) {
        dispatch_custom(*view, ON_MENU_PICK, _menu_pick{nullptr, element, bar::INGREDIENTS});
    }
    void recipient_action(const QString& action, int id, QString accessory = {}) {
        dispatch_custom(*view, ON_UI_RECIPIENT_ACTION, _recipient_command{action, slot_record(id), accessory, -1});
    }
    void choose_glass(int id, const QString& type) {
        dispatch_custom(*view, ON_RECIPIENT_PICK, _recipient_command{bar::SET_GLASS_TYPE, glass_record(type), {}, id});
    }
    void tool_action(const QString& tool, tool_function function) {
        dispatch_custom(*view, ON_UI_TOOL_ACTION, _tool_command{tool, std::move(function)});
    }
    void select(int id) { recipient_action(bar::SET_ACTUAL_DHP, id); }
    void practice(std::vector<recipe_id> ids) {
        dispatch_custom(*view, ON_RECIPE_LIST_TO_PRACTICE, _practice_list{std::move(ids)});
    }
    void recipe_command(const QString& action, decltype(_recipe_manager_action::_params) params = {}) {
        dispatch_custom(*view, ON_RECIPE_MANGER_UPDATE, _recipe_manager_action{action, std::move(params)});
    }

    // Makes `id` the current recipient, as taps on its slot do.
    void make_current(int id) {
        for (int tries = 0; tries < 3 && (!current_recipient() || current_recipient()->slot() != id); ++tries)
            select(id);
        ASSERT_TRUE(current_recipient() && current_recipient()->slot() == id) << "slot " << id;
    }

    // Holds a bottle's picture for `ms`.
    void click_pour(const QString& content, double ms) {
        pick(ingredient(content));
        tool_action(bar::BOTTLE, tool_call::pour_by_click_on{content});
        advance(ms);
        tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    }
    void soda(const QString& content, double ms) {
        pick(belt(bar::SODA_GUN));
        tool_action(bar::SODA_GUN, tool_call::turn_on{content});
        advance(ms);
        tool_action(bar::SODA_GUN, tool_call::turn_off{});
    }
    void scoop_ice() {
        pick(ingredient(id::ICE));
        tool_action(bar::SCOOP, tool_call::turn_on_scoop_ice{id::ICE});
    }
    void drop_piece(const QString& content, int on_slot) {
        pick(ingredient(content));
        tool_action(bar::UNIT, tool_call::release_drag{on_slot});
    }
    void stir_like(const QString& tool_type, double ms) {
        pick(belt(tool_type));
        motion(1.5, ms, now());
    }

    // Serves the slot as the serve button does, then empties it once the serve animation ends.
    void serve(int id, int presses = 1) {
        for (int i = 0; i < presses; ++i) recipient_action(bar::PRE_DELIVER_RECIPIENT, id);
        advance(2000);
        recipient_action(bar::DELIVER_RECIPIENT, id);
    }

    // ---- making a stored recipe ----
    void add_step(const _recipe_step& s, int into) {
        if (s._action == bar::SCOOP_ICE) {
            scoop_ice();
        } else if (s._action == bar::POUR) {
            const auto e = ingredient(*s._item);
            if (e->_type == bar::SODA_GUN)
                soda(*s._item, s._action_time / 3);
            else
                click_pour(*s._item, s._action_time / bottle_speed(*e));
        } else if (s._action == bar::ADD) {
            for (int n = 0; n < int(s._action_counter); ++n) drop_piece(*s._item, into);
        } else if (s._action == bar::STIR) {
            stir_like(bar::SPOON, s._action_time);
        } else if (s._action == bar::MUDDLE) {
            stir_like(bar::MUDDLER, s._action_time);
        }
    }

    static double bottle_speed(const _game_element& e) {
        const auto& c = e._content;
        if (c == bar::MISC_WINE || c == bar::RED_WINE || c == bar::WHITE_WINE || c == bar::CHAMPAGNE) return 6;
        return e._family == id::JUICE ? 4 : 2;
    }

    void mix(const std::vector<_recipe_step>& batch, int glass) {
        bool blend = false, strain = false;
        for (const auto& s : batch) {
            blend = blend || s._action == bar::BLEND || s._modified_by.contains(bar::BLEND);
            strain = strain || s._modified_by.contains(bar::STRAINER);
        }
        const int mixer = blend ? 1 : 0;
        make_current(mixer);
        for (const auto& s : batch) {
            if (s._action == bar::SHAKE) {
                pick(belt(bar::SHAKER_TIN));
                tool_action(bar::SHAKER_TIN, tool_call::release_drag{mixer});
                motion(2.0, s._action_time, now());
                recipient_action(bar::REMOVE_ACCESORY, mixer, bar::SHAKER_TIN);
            } else if (s._action == bar::BLEND) {
                select(mixer);
                tool_action(bar::BLENDER, tool_call::turn_on{});
                advance(s._action_time);
                tool_action(bar::BLENDER, tool_call::turn_off{});
            } else {
                make_current(mixer);
                add_step(s, mixer);
            }
        }
        if (strain) {
            pick(belt(bar::STRAINER));
            tool_action(bar::STRAINER, tool_call::release_drag{mixer});
        } else {
            make_current(mixer);
            select(mixer);
        }
        make_current(glass);
        pour_out(*slot(mixer));
        recipient_action(bar::CLEAN_RECIPIENT, mixer);
    }

    // Tilts the current tool, a recipient, until it has run dry and a little longer.
    void pour_out(const _recipient& from) {
        const double total = from.total_content();
        hold(-1);
        advance(total / from.pour_speed() + 1500);
        upright();
        advance(1000);
    }

    // Makes the recipe in glass slot `glass` with the player's own moves.
    void make_drink(const _recipe_info& recipe, int glass) {
        select(glass);
        if (!slot(glass)->type()) choose_glass(glass, recipe._glass_type);
        for (const _step_run& run : _step_runs(recipe._steps)) {
            if (run._in_mixer) {
                mix(run._steps, glass);
                continue;
            }
            make_current(glass);
            add_step(run._steps.front(), glass);
        }
    }

    // The first glass slot with an order, or -1.
    int slot_with_order() const {
        for (int id = 2; id <= 4; ++id)
            if (slot(id) && slot(id)->recipe_assigned() && slot(id)->_content_list().empty() && !slot(id)->type())
                return id;
        return -1;
    }
};

}  // namespace korvel::testing
