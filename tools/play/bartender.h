#pragma once
// The hands at the bar: every move is a press, a drag or a release on what
// the screen shows, or the device held still, tilted or jolted. The driver's
// bar commands play drinks, popups and bonus rounds with them.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ai/_recipe_records.h"
#include "play/driver.h"
#include "play/hand.h"
#include "runtime/core/object.h"

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvel {
class _korvel;
class _hand_tool;
class _holder_menu_scroll_ui;
class _holder_menu_ui;
class _item_recipient_ui;
class _menu_button;
class _menu_panel;
class _module_game;
class _module_game_ai;
class _module_game_ui;
class _recipient;
class _button_regular;
class node;
class stage;
}  // namespace korvel

namespace korvel::play {

// Game time the hands give a menu or a picture to come to rest.
inline constexpr double settle_ms = 1200;
// How often the hands look again while they wait for something to stop moving.
inline constexpr double look_ms = 33;
// Game time that a served glass takes to be emptied, at most.
inline constexpr double serve_wait_ms = 8000;
// Game time between two orders, at most: a career level may leave a minute between them.
inline constexpr double order_wait_ms = 90000;

// A step that cannot be done by pointer, with the reason.
struct cannot : std::runtime_error {
    explicit cannot(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// A drink served: the judge's verdict and the time from the first press.
struct served {
    _delivery_result result;
    double time_ms = 0;
};

// What a career level played to its bonus round came to.
struct career_played {
    int level = 0;
    int popups = 0;
    int drinks = 0;
    double tips = 0;
};

// Who looks on while a career level is played: before each popup's button
// is pressed, and after each drink is served.
struct career_watch {
    std::function<void()> popup;
    std::function<void(const _recipe_info&, const served&)> drink;
};

class bartender {
public:
    // The driver's hands, on its virtual clock.
    bartender(driver& d, _korvel& shell);
    // Other hands: those of a real window, say.
    bartender(hand& h, _korvel& shell) : hand_(h), shell_(shell) {}

    _module_game* game() const;
    _module_game_ui& ui() const;
    _module_game_ai& ai() const;
    _recipient* slot(int id) const;
    _recipient* current_recipient() const;
    _hand_tool* current_tool() const;
    stage& on_stage() const;

    void wait(double ms);
    void wait_until(const std::function<bool()>& done, double max_ms, const QString& what);

    // Waits until `n` stands still on the stage: the same place, to half a
    // pixel, over two looks a couple of frames apart, and no tween waiting to
    // move it. Gives up quietly after `max_ms`, as a player's eye would.
    void settle(node* n, double max_ms = settle_ms);
    // A point where a press reaches `n`, waiting a moment for what slides over it to go.
    point point_on(node* n, const QString& what);
    void tap(node* n, const QString& what);
    void press_at(point p);
    void move_to(point p, int steps = 8);
    void release();
    // A motion of about `ms` as the device's detectors read it: every 500 ms
    // from the moment the tool came into the hand.
    void jolt(double strong_y, double ms);
    // When the controller last changed the current tool.
    void follow_tools();

    // ---- the bar ----
    _item_recipient_ui* slot_view(int id) const;
    void tap_slot(int id);
    void make_current(int id);
    void make_tool(int id);
    void close_menus();
    void choose_glass(const QString& type);

    // ---- picking ----
    _holder_menu_ui& ingredient_menu() const;
    void pick_ingredient(const QString& content);
    // Waits for the panel that a press on a button of `from` opens to slide into place.
    void open_next_panel(_holder_menu_ui& menu, const _menu_panel* from);
    // Drags the shelf, by one of its bottles in view, until the item lies
    // inside its window. The finger holds still before it lets go, so that
    // the shelf is not thrown on.
    void bring_into_view(_holder_menu_scroll_ui& shelf, _menu_button& item);
    node* menu_mask(_holder_menu_scroll_ui& shelf) const;

    void pick_tool(const QString& type);
    template <class View>
    View* tool_view(const QString& what);

    // ---- the moves ----
    void pour(const _game_element& e, double ms);
    void soda(const QString& content, double ms);
    void scoop_ice();
    void drop_piece(const QString& content, int count);
    void put_accessory(const QString& type, int on);
    void take_off(int id, const QString& accessory);
    // Changes whenever something goes into the recipient.
    static double content_mark(const _recipient* r);
    static point centre_of(node* n);
    void stir_like(const QString& tool_type, double ms);
    void blend(double ms);
    // Pours the current tool, a recipient, into the current recipient by holding its vessel.
    void pour_out(int from, int into);

    void add_step(const _recipe_step& s, int into);
    // What the last drink left in a mixer, ice and all, and what stands on it, goes.
    void clear_mixer(int id);
    void mix(const std::vector<_recipe_step>& batch, int glass);
    element_ptr ingredient(const QString& content) const;

    // The button of the popup or dialog on top, if one is shown.
    _button_regular* popup_button();
    // Presses the button of the popup or dialog on top, once it stands still;
    // `before_press` is called when it does.
    bool answer_popup(const std::function<void()>& before_press = {});

    // Serves the glass in `glass` by its serve button and waits until the slot is emptied.
    served serve(int glass);

    // The first glass slot with an order.
    int slot_with_order() const;
    void make_drink(const _recipe_info& recipe, int glass);

    // Plays the career bar on screen until its bonus round comes, answering
    // every popup with its button and making and serving every order; a
    // drink served below `least` accuracy stops it.
    career_played play_career(double least, const career_watch& watch = {});

private:
    std::unique_ptr<hand> own_hand_;
    hand& hand_;
    _korvel& shell_;
    object listener_;
    double tool_since_ = 0;
};

}  // namespace korvel::play
