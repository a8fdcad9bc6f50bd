#pragma once
// The game view: the one display object of the game screen. It owns the bar
// scene (background, ingredient shelves, tool belt, glass slots), the close-up
// of the current tool, the amount picker of the recipe manager, the hint and
// error tabs, the two slide-in bars and the title bar, and the score
// animations, splashes, head-to-head notices and the recipe demonstration
// that come later. It holds no game rules: it turns the controller's events
// into pictures and the player's touches into commands.
//
// Raised towards the game screen, each with the payload it received or made:
// ON_MENU_PICK (_menu_pick), ON_RECIPIENT_PICK (_recipient_command for slots
// and glass picks), ON_UI_RECIPIENT_ACTION and ON_UI_TOOL_ACTION (the close-up's
// commands), ON_RECIPE_MANGER_UPDATE, ON_TUTORIAL, ON_EXIT and
// ON_CHANGE_SCREEN (a new head-to-head match).

#include "_module_game/_ai/_action_state.h"
#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_h2h_link.h"
#include "_module_game/_ui/_interfaz/_amount_picker_ui.h"
#include "_module_game/_ui/_interfaz/_next_ingredient_tab.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_tools/_view_sounds.h"
#include "studio/_components/_messagebox/_messageBox.h"
#include "studio/_graphics.h"

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class _area_background_ui;
class _area_tools_ui;
class _area_ingredients_ui;
class _area_recipients_ui;
class _bottom_slice_bar_ui;
class _top_slice_bar_ui;
class _korvel_title_bar_ui;
class _amount_picker_ui;
class _next_ingredient_tab;
class _errors_on_fly_tab;
class _panel_score_ui;
class _anim_recipient_score_ui;
class _tool_view;
class _item_recipient_ui;
class _message_box_default;
class _h2h_link;
class bitmap;
class link;

// The service of the game screen that lives elsewhere: the recipe
// demonstration, filled in by its own module; without it none opens.
struct game_view_services {
    std::function<own<_graphics>(_game_elements_catalogue&, recipe_id)> recipe_movie{};

    static game_view_services& current();
};

class _module_game_ui : public _graphics {
public:
    // Per mode: the music and the help pages.
    static QString background_music(const QString& mode);
    static QStringList help_pages(const QString& mode);
    static constexpr double AUTO_REPORT_MS = 3000;
    static constexpr double PLAY_AGAIN_MS = 4000;
    static constexpr double START_PANEL_GONE_MS = 3300;

    explicit _module_game_ui(_game_elements_catalogue& game_elements);

    // ---- construction and start ----
    void _start_screens();
    void _loaded_level_info(event& e);
    void _on_fly_error(const fly_error& error);
    void _show_next_ingredient(const _next_ingredient& next);
    void onPracticeTutorialEvent();
    void onRecipeManagerTutorialEvent();
    void onCarrierTutorialEvent();

    // ---- current tool and action states ----
    void _show_actual_tool(const keyed_event<_actual_tool_update>& e);
    // The view of the tool made of `properties`; `recipient` is that tool when it is a recipient.
    void show_tool_for(const element_ptr& properties, _recipient* recipient);
    void _remove_actual_tool();
    void _close_all_menues(event* e = nullptr);
    void _show_actual_recipient();
    void _show_actual_action(const _action_update& update);
    void handler_actions_events(const keyed_event<_tool_command>& e);
    void _on_menu_pick(const keyed_event<_menu_pick>& e);
    void _on_recipient_pick(const keyed_event<_recipient_command>& e);
    void _handle_user_interaction(const _menu_pick& pick);
    void close_menus_for(const QString& section);
    void _enabled(bool value);
    void _show_amount_picker(const amount_picker_request& request);
    void _on_recipe_manager_update(const _amount_picker_answer& answer);

    // ---- recipient updates, deliveries, practice and the recipe manager ----
    void _update_recipient(const _recipient_update& update);
    void handler_recipient_actions_events(const _recipient_command& command);
    void _recipient_delivered(const _delivery_result& result);
    void _show_recipient_score(const _delivery_result& result);
    void _show_flair_anim(const _flair_move& move);
    void handler_recipe_manager_action(const keyed_event<_recipe_manager_action>& e);
    void onSaved(const _dialog_answer& answer);
    void _handle_share_get_image();

    // ---- head-to-head, pause, exit, help, demonstration ----
    void check_end_h2h(event* e = nullptr);
    void on_time_out(event& e);
    void _on_pause(event& e);
    void _on_pause_handler(const _dialog_answer& answer);
    void _on_exit();
    void _on_exit_handler(const _dialog_answer& answer);
    void _on_help(event& e);
    void _user_left_room(const mpx_user_event& left);
    void onUserLeftRoom(const _dialog_answer& answer);
    void _invitation_accepted(const _h2h_match& match);
    void onPlayAgainMessageBoxEvent(const _dialog_answer& answer);
    void _show_me_recipe_movie(const _recipe_movie_request& request);
    void _on_close_movie(event& e);

    // ---- what the holder and the tests read ----
    _area_background_ui* _area_background() const { return area_background_.get(); }
    _area_tools_ui* _area_tools() const { return area_tools_.get(); }
    _area_ingredients_ui* _area_ingredients() const { return area_ingredients_.get(); }
    _area_recipients_ui* _area_recipents() const { return area_recipients_.get(); }
    node* _ui_actual_tool_holder() const { return tool_holder_.get(); }
    _tool_view* _ui_actual_tool() const { return actual_tool_.get(); }
    _bottom_slice_bar_ui* _bottom_slice_bar() const { return bottom_bar_.get(); }
    _top_slice_bar_ui* _top_slice_bar() const { return top_bar_.get(); }
    _korvel_title_bar_ui* _korvel_title_bar() const { return title_bar_.get(); }
    _amount_picker_ui* _amount_picker() const { return amount_picker_.get(); }
    _next_ingredient_tab* _tab_next_ingredient() const { return tab_next_.get(); }
    _errors_on_fly_tab* _tab_errors_on_fly() const { return tab_errors_.get(); }
    _graphics* _mc_recipe_movie() const { return recipe_movie_.get(); }
    _panel_score_ui* _moves_panel() const { return moves_panel_.get(); }
    const QString& _last_showed_dhp() const { return last_showed_dhp_; }
    _message_box_default* _msg_box() const { return msg_box_.get(); }
    _anim_recipient_score_ui* score_animation() const;
    bool revealed() const { return revealed_; }
    bool result_shown() const { return result_shown_; }
    const QString& game_mode() const { return _game_mode; }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void _init_screen();
    void _background_loaded();
    void first_screen();
    void ask_tutorial(const QStringList& pages, void (_module_game_ui::*handler)(), bool help);
    void place_actual_tool(const keyed_event<external_image>& e);
    void place(_tool_view* view, const QString& name);
    void set_up_close_up(_tool_view* view, _recipient* recipient);
    void drop_in(_item_recipient_ui* close_up);
    void set_recipe_id_for_recipe_book(const _recipient_update& u);

    // ---- the answers to action states (_module_game_ui_actions.cpp) ----
    struct action_reaction;
    static const action_reaction* reaction_to(action_state state);
    void take_unit_again();
    void tilt_over_current_slot(const _actions_info& action);
    void tell_what_was_poured(const _actions_info& action);
    void answer_delivery();
    void _show_rotation_alert_display();

    void send_h2h(const mpx_message_specs& specs);
    void _init_h2h();
    void spin_in(_graphics* panel, double delay_seconds);
    void _show_win_lose();
    void _show_h2h_message_play_again();
    _message_box_default* open_dialog(const QString& text, const QStringList& labels, const QStringList& ids,
                                      void (_module_game_ui::*answer)(const _dialog_answer&));
    void listen_to_areas(bool on);
    void lift_shelves(bool open);
    void later(double ms, std::function<void()> step);
    // The blender slot's switch and the hum follow the close-up's switch.
    void show_blender_switch(bool on);

    _game_elements_catalogue& game_elements_;
    QString _game_mode;
    bool built_ = false;
    bool revealed_ = false;
    bool result_shown_ = false;
    bool areas_heard_ = false;

    handle<_area_background_ui> area_background_;
    handle<node> tool_holder_;
    handle<node> picker_holder_;
    handle<_area_tools_ui> area_tools_;
    handle<_area_ingredients_ui> area_ingredients_;
    handle<_area_recipients_ui> area_recipients_;
    handle<_next_ingredient_tab> tab_next_;
    handle<_errors_on_fly_tab> tab_errors_;
    handle<_top_slice_bar_ui> top_bar_;
    handle<_bottom_slice_bar_ui> bottom_bar_;
    handle<_korvel_title_bar_ui> title_bar_;
    handle<_tool_view> actual_tool_;
    handle<_amount_picker_ui> amount_picker_;
    handle<_graphics> recipe_movie_;
    handle<_panel_score_ui> moves_panel_;
    handle<_message_box_default> msg_box_;
    std::vector<handle<_message_box_default>> dialogs_;
    std::vector<handle<_graphics>> score_animations_;
    handle<_h2h_link> mpx_;
    QString last_showed_dhp_;
    // The blender's hum is the game view's: one instance while a blend runs.
    _view_sounds blender_sounds_;
};

}  // namespace korvel
