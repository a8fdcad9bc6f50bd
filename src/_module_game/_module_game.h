#pragma once
// The game screen: the screen that the router makes for every game mode. It
// builds the element catalogue, the game view (its only child) and the game
// controller, and joins the two by events alone: the view's commands go to
// the controller's handlers, the controller's updates to the view's methods.
// It passes the popups, tutorial pages and screen changes of both up to the
// router, turns the view's leave request into the screen change of the mode,
// and in head-to-head turns the game server's recipe offsets into recipe ids.

#include "_module_game/_ai/_game_records.h"
#include "_screen_holder.h"

#include <memory>
#include <vector>

namespace korvel {

class _module_game_ui;
class _module_game_ai;
class _h2h_link;
class _module_game_elements;
struct route_table;

class _module_game : public _screen_holder {
public:
    // The recipe a match plays where the server's offset finds none.
    static constexpr recipe_id FALLBACK_RECIPE = 155;

    explicit _module_game(QString _mode, std::shared_ptr<const _h2h_match> params = {});
    ~_module_game() override;

    // The recipe ids of a match's row offsets, at least three.
    static std::vector<recipe_id> h2h_recipe_ids(const std::vector<int>& offsets);
    // Enters the game screen for the four game route ids.
    static void enter_routes(route_table& table);
    // Connects the view and the controller of one game, each to the events of the other.
    static void connect(_module_game_ui& view, _module_game_ai& controller);

    _module_game_ui* _ui() const { return ui_.get(); }
    _module_game_ai* _ai() const { return ai_.get(); }
    const QString& _game_mode() const { return game_mode_; }
    const std::vector<recipe_id>& h2h_recipes() const { return h2h_recipes_; }
    // The element catalogue of this screen, once built.
    _game_elements_catalogue* catalogue() const;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void init();
    void wire();
    void relay_popup(const keyed_event<_messagebox_request>& e);
    void _exit();

    QString game_mode_;
    std::shared_ptr<const _h2h_match> params_;
    std::vector<recipe_id> h2h_recipes_;
    std::unique_ptr<_module_game_elements> elements_;
    handle<_module_game_ui> ui_;
    own<_module_game_ai> ai_;
    // The match's link over the multiplayer manager, when this screen made it.
    own<_h2h_link> link_;
    // The career popup that the shell shows for this game: it ends with the game.
    handle<node> popup_;
    bool started_ = false;
};

}  // namespace korvel
