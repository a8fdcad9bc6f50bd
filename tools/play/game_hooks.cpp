// The game side of the driver: the shell on the stage, its routes, and the
// bar commands that play a drink with the pointer as a player does: `order`,
// `make` and `serve`.

#include "_config.h"
#include "_korvel.h"
#include "_module_bonus_round/_module_bonus_round.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_recipients_manager.h"
#include "_module_game/_ai/_tools_manager.h"
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_areas/_area_background_ui.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_areas/_area_tools_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_scroll_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_drag_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "play/game_hooks_factory.h"
#include "play/guest_command.h"
#include "play/order_command.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/accelerometer.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "runtime/net/game_server_config.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_db_manager.h"
#include "studio/_messagebox/_messageBox.h"
#include "studio/_mpx_manager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace korvel::play {
namespace {

constexpr double settle_ms = 1200;
// How often the hands look again while they wait for something to stop moving.
constexpr double look_ms = 33;
constexpr double serve_wait_ms = 8000;
constexpr double order_wait_ms = 90000;

QJsonObject ok() { return QJsonObject{{"ok", true}}; }
QJsonObject fail(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

// A step that cannot be done by pointer, with the reason.
struct cannot : std::runtime_error {
    explicit cannot(const QString& why) : std::runtime_error(why.toStdString()) {}
};

bool within(const node* hit, const node* n) {
    for (const node* p = hit; p; p = p->parent())
        if (p == n) return true;
    return false;
}

bool shown(const node* n) {
    for (const node* p = n; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    return true;
}

// A stage point where a press reaches `n`: its centre or a point of a grid over it.
std::optional<point> reach(node& n, stage& s) {
    const rect r = n.bounds_in(nullptr).intersected(s.local_bounds());
    if (r.empty()) return std::nullopt;
    std::vector<point> tries{{r.x + r.width / 2, r.y + r.height / 2}};
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) tries.push_back({r.x + r.width * i / 8, r.y + r.height * j / 8});
    for (const point& p : tries)
        if (within(s.hit_test(p), &n)) return p;
    return std::nullopt;
}

bool in_mixer(const _recipe_step& s) {
    return s._modified_by.contains(bar::SHAKE) || s._modified_by.contains(bar::STRAINER) ||
           s._modified_by.contains(bar::BLEND) || s._action == bar::SHAKE || s._action == bar::BLEND;
}

double bottle_speed(const _game_element& e) {
    const auto& c = e._content;
    if (c == bar::MISC_WINE || c == bar::RED_WINE || c == bar::WHITE_WINE || c == bar::CHAMPAGNE) return 6;
    return e._family == id::JUICE ? 4 : 2;
}

// A drink served: the judge's verdict and the time from the first press.
struct served {
    _delivery_result result;
    double time_ms = 0;
};

// The hands at the bar: every move is a press, a drag or a release on what
// the screen shows, or the device held still, tilted or jolted.
class bartender {
public:
    bartender(driver& d, _korvel& shell) : d_(d), shell_(shell) {}

    _module_game* game() const { return dynamic_cast<_module_game*>(shell_.screen()); }
    _module_game_ui& ui() const {
        if (!game() || !game()->_ui()) throw cannot(QStringLiteral("no game screen"));
        return *game()->_ui();
    }
    _module_game_ai& ai() const {
        if (!game() || !game()->_ai()) throw cannot(QStringLiteral("no game screen"));
        return *game()->_ai();
    }
    _recipient* slot(int id) const { return ai()._recipient_manager->recipient(id); }
    _recipient* current_recipient() const { return ai()._recipient_manager->actual_recipient(); }
    _hand_tool* current_tool() const { return ai()._tool_manager->actual_tool(); }
    stage& on_stage() const { return d_.app().stage(); }

    void wait(double ms) { d_.wait(ms); }
    void wait_until(const std::function<bool()>& done, double max_ms, const QString& what) {
        for (double t = 0; t < max_ms; t += 50) {
            if (done()) return;
            wait(50);
        }
        if (!done()) throw cannot(QStringLiteral("waited in vain for ") + what);
    }

    // Waits until `n` stands still on the stage: no tween on it and the same
    // place over two looks a couple of frames apart. Gives up quietly after
    // `max_ms`, as a player's eye would.
    void settle(node* n, double max_ms = settle_ms) {
        if (!n) return;
        rect before = n->bounds_in(nullptr);
        for (double t = 0; t < max_ms; t += look_ms) {
            wait(look_ms);
            const rect now = n->bounds_in(nullptr);
            const bool still = std::abs(now.x - before.x) < 0.5 && std::abs(now.y - before.y) < 0.5 &&
                               std::abs(now.width - before.width) < 0.5;
            if (still && !tween::is_tweening(n)) return;
            before = now;
        }
    }
    // A point where a press reaches `n`, waiting a moment for what slides over it to go.
    point point_on(node* n, const QString& what) {
        if (!n || !shown(n)) throw cannot(what + QStringLiteral(" is not shown"));
        std::optional<point> p = reach(*n, on_stage());
        for (double t = 0; !p && t < settle_ms; t += look_ms) {
            wait(look_ms);
            if (!shown(n)) throw cannot(what + QStringLiteral(" is not shown"));
            p = reach(*n, on_stage());
        }
        if (!p) throw cannot(what + QStringLiteral(" cannot be reached"));
        return *p;
    }
    void tap(node* n, const QString& what) { d_.tap(point_on(n, what)); }
    void press_at(point p) {
        on_stage().pointer_move(p);
        on_stage().pointer_down(p);
        wait(16);
    }
    void move_to(point p, int steps = 8) {
        const point from = on_stage().pointer();
        for (int i = 1; i <= steps; ++i) {
            on_stage().pointer_move({from.x + (p.x - from.x) * i / steps, from.y + (p.y - from.y) * i / steps});
            wait(16);
        }
    }
    void release() {
        on_stage().pointer_up(on_stage().pointer());
        wait(16);
    }
    void hold_device(double y) { d_.app().platform().motion_sensor->hold({0, y, 0}); }
    // A motion of about `ms` as the device's detectors read it: every 500 ms
    // from the moment the tool came into the hand.
    void jolt(double strong_y, double ms) {
        const double now = d_.app().time().now();
        const double next = tool_since_ + 500 * (std::floor((now - tool_since_) / 500) + 1);
        hold_device(strong_y);
        wait(next - now);
        const int k = std::max(0, int(std::lround((ms - 900) / 500)));
        wait(k * 500.0);
        hold_device(1);
        wait(1000);
    }
    // When the controller last changed the current tool.
    void follow_tools() {
        ai().on(ON_ACTUAL_TOOL_UPDATE, &listener_, [this](event&) { tool_since_ = d_.app().time().now(); });
    }

    // ---- the bar ----
    _item_recipient_ui* slot_view(int id) const {
        auto* area = ui()._area_recipents();
        return area ? area->slot_view(id) : nullptr;
    }
    void tap_slot(int id) {
        close_menus();
        _item_recipient_ui* v = slot_view(id);
        tap(v ? v->btn_recipient() : nullptr, QStringLiteral("slot %1").arg(id));
        wait(100);
    }
    void make_current(int id) {
        for (int i = 0; i < 3 && !(current_recipient() && current_recipient()->slot() == id); ++i) tap_slot(id);
        if (!current_recipient() || current_recipient()->slot() != id)
            throw cannot(QStringLiteral("slot %1 does not become current").arg(id));
    }
    void make_tool(int id) {
        make_current(id);
        if (current_tool() != slot(id)) tap_slot(id);
        if (current_tool() != slot(id)) throw cannot(QStringLiteral("slot %1 does not become the tool").arg(id));
        wait(300);
    }
    void close_menus() {
        if (auto* area = ui()._area_ingredients())
            if (auto* holder = area->panel_ingredients(); holder && holder->holder_menues().size() > 1) {
                // A tap on a bare spot of the bar closes them, as a player's would.
                if (auto* bg = ui()._area_background()) {
                    const point spot{on_stage().stage_width() * 0.5, on_stage().stage_height() * 0.45};
                    if (within(on_stage().hit_test(spot), bg)) d_.tap(spot);
                }
                wait_until([holder] { return holder->holder_menues().size() <= 1; }, settle_ms,
                           QStringLiteral("the menus to close"));
            }
    }
    void choose_glass(const QString& type) {
        auto* area = ui()._area_recipents();
        _holder_menu_icons_ui* menu = area ? area->glass_menu() : nullptr;
        if (!menu) throw cannot(QStringLiteral("no glasses menu"));
        wait_until([&] { return std::abs(menu->y() - area->glass_menu_shown_y()) < 1 && !tween::is_tweening(menu); },
                   3000, QStringLiteral("the glasses menu"));
        for (_menu_button* b : menu->ui_items())
            if (b->btn_element_properties() && b->btn_element_properties()->_type == type) {
                tap(b, QStringLiteral("glass ") + type);
                wait(300);
                return;
            }
        throw cannot(QStringLiteral("no glass ") + type);
    }

    // ---- picking ----
    _holder_menu_ui& ingredient_menu() const {
        auto* area = ui()._area_ingredients();
        if (!area || !area->panel_ingredients()) throw cannot(QStringLiteral("no shelves"));
        return *area->panel_ingredients();
    }
    void pick_ingredient(const QString& content) {
        auto* area = ui()._area_ingredients();
        const ingredient_place place = area->find_ingredient(content);
        if (place.ing_idx < 0) throw cannot(QStringLiteral("no shelf holds ") + content);
        close_menus();
        _holder_menu_ui& menu = ingredient_menu();
        _menu_panel* root = menu.holder_menues().front();
        if (place.pos.empty()) {
            tap(root->ui_items().at(std::size_t(place.ing_idx)), content);
            return;
        }
        tap(root->ui_items().at(std::size_t(place.pos[0])), QStringLiteral("a shelf button"));
        open_next_panel(menu, root);
        if (place.pos.size() > 1) {
            _menu_panel* category = menu.holder_menues().back();
            tap(category->ui_items().at(std::size_t(place.pos[1])), QStringLiteral("a category"));
            open_next_panel(menu, category);
        }
        auto* shelf = dynamic_cast<_holder_menu_scroll_ui*>(menu.holder_menues().back());
        if (!shelf) throw cannot(QStringLiteral("no shelf opened"));
        wait_until([&] { return shelf->built() && !tween::is_tweening(shelf); }, 5000, QStringLiteral("the shelf"));
        settle(shelf);
        _menu_button* item = shelf->ui_items().at(std::size_t(place.ing_idx));
        bring_into_view(*shelf, *item);
        d_.tap(point_on(item, content));
        wait(100);
    }
    // Waits for the panel that a press on a button of `from` opens to slide into place.
    void open_next_panel(_holder_menu_ui& menu, const _menu_panel* from) {
        wait_until([&] { return !menu.holder_menues().empty() && menu.holder_menues().back() != from; }, settle_ms,
                   QStringLiteral("a menu panel"));
        settle(menu.holder_menues().back());
    }
    // Drags the shelf, by one of its bottles in view, until the item lies
    // inside its window. The finger holds still before it lets go, so that
    // the shelf is not thrown on.
    void bring_into_view(_holder_menu_scroll_ui& shelf, _menu_button& item) {
        node* window = menu_mask(shelf);
        for (int tries = 0; tries < 16; ++tries) {
            const rect seen = window ? window->bounds_in(nullptr) : shelf.bounds_in(nullptr);
            const rect r = item.bounds_in(nullptr);
            const double centre = r.x + r.width / 2;
            const bool whole = r.x >= seen.x && r.x + r.width <= seen.x + seen.width;
            const bool enough = centre > seen.x && centre < seen.x + seen.width && reach(item, on_stage());
            if (whole || (tries > 0 && enough)) return;
            // The content follows the finger: hold a bottle on the far side
            // from where the shelf must go, so that one stroke carries it far.
            const double want = seen.x + seen.width / 2 - centre;
            std::optional<point> grip;
            double best = -1e9;
            for (_menu_button* b : shelf.ui_items()) {
                const rect br = b->bounds_in(nullptr);
                if (br.x < seen.x || br.x + br.width > seen.x + seen.width) continue;
                const double bc = br.x + br.width / 2;
                const double room = want < 0 ? bc - seen.x : seen.x + seen.width - bc;
                if (room <= best) continue;
                if (auto p = reach(*b, on_stage())) {
                    best = room;
                    grip = p;
                }
            }
            if (!grip) throw cannot(QStringLiteral("no bottle of the shelf can be held"));
            const double to_x = std::clamp(grip->x + want, seen.x + 4, seen.x + seen.width - 4);
            press_at(*grip);
            move_to({to_x, grip->y}, 12);
            // Still moves of a finger at rest: the release then measures no speed.
            for (int i = 0; i < 8; ++i) {
                on_stage().pointer_move({to_x, grip->y});
                wait(16);
            }
            release();
            settle(&item);
        }
        throw cannot(QStringLiteral("the shelf does not bring the bottle into view"));
    }
    node* menu_mask(_holder_menu_scroll_ui& shelf) const { return ingredient_menu().mask_of(&shelf); }

    void pick_tool(const QString& type) {
        auto* area = ui()._area_tools();
        if (!area || !area->panel_tool_belt()) throw cannot(QStringLiteral("no tool belt"));
        for (_menu_button* b : area->panel_tool_belt()->holder_menues().front()->ui_items())
            if (b->btn_element_properties() && b->btn_element_properties()->_type == type) {
                close_menus();
                tap(b, type);
                return;
            }
        throw cannot(QStringLiteral("no belt tool ") + type);
    }
    template <class View>
    View* tool_view(const QString& what) {
        View* v = nullptr;
        wait_until([&] { return (v = dynamic_cast<View*>(ui()._ui_actual_tool())) != nullptr; }, 3000, what);
        return v;
    }

    // ---- the moves ----
    void pour(const _game_element& e, double ms) {
        pick_ingredient(e._content);
        auto* bottle = tool_view<_bottle_ui>(QStringLiteral("the bottle"));
        wait_until([&] { return bottle->press_area() != nullptr; }, 3000, QStringLiteral("the bottle's picture"));
        settle(bottle->press_area(), 300);
        press_at(point_on(bottle->press_area(), QStringLiteral("the bottle")));
        wait(ms);
        release();
        wait(300);
    }
    void soda(const QString& content, double ms) {
        pick_tool(bar::SODA_GUN);
        auto* gun = tool_view<_soda_gun_ui>(QStringLiteral("the soda gun"));
        settle(gun);
        press_at(point_on(gun->_get_button_id_by_content(content), QStringLiteral("the soda button")));
        wait(ms);
        release();
        wait(300);
    }
    void scoop_ice() {
        pick_ingredient(id::ICE);
        auto* scoop = tool_view<_ice_scoope_ui>(QStringLiteral("the ice scoop"));
        settle(scoop);
        const _recipient* into = current_recipient();
        const double before = content_mark(into);
        tap(scoop, QStringLiteral("the ice scoop"));
        wait_until([&] { return content_mark(into) != before; }, 3000, QStringLiteral("the ice to go in"));
        wait(300);
    }
    void drop_piece(const QString& content, int count) {
        pick_ingredient(content);
        for (int n = 0; n < count; ++n) {
            auto* drag = tool_view<_drag_ui>(QStringLiteral("the piece"));
            wait_until([&] { return drag->dragger() && drag->copy(); }, 3000, QStringLiteral("the piece's picture"));
            settle(drag->dragger());
            press_at(point_on(drag->dragger(), QStringLiteral("the piece")));
            move_to(centre_of(drag->copy()));
            release();
            wait(600);
        }
    }
    void put_accessory(const QString& type, int on) {
        pick_tool(type);
        auto* drag = tool_view<_drag_ui>(type);
        wait_until([&] { return drag->dragger() && drag->copy(); }, 3000, QStringLiteral("the accessory's picture"));
        move_to(centre_of(drag->copy()));
        press_at(on_stage().pointer());
        release();
        wait(600);
        if (!slot(on)->accesories().contains(type)) throw cannot(type + QStringLiteral(" did not go on"));
    }
    void take_off(int id, const QString& accessory) {
        _item_recipient_ui* v = slot_view(id);
        _accessory_ui* a = v ? v->accessory(accessory) : nullptr;
        if (!a) throw cannot(QStringLiteral("no ") + accessory + QStringLiteral(" on the slot"));
        const point from = point_on(a, accessory);
        press_at(from);
        move_to({from.x, from.y - on_stage().stage_height() * 0.3}, 12);
        release();
        wait(600);
    }
    // Changes whenever something goes into the recipient.
    static double content_mark(const _recipient* r) {
        if (!r) return 0;
        double mark = double(r->_content_list().size()) * 1e6 + r->total_content();
        for (const auto& entry : r->_content_list())
            if (entry) mark += entry->_action_counter();
        return mark;
    }
    static point centre_of(node* n) {
        const rect r = n->bounds_in(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void stir_like(const QString& tool_type, double ms) {
        pick_tool(tool_type);
        wait(settle_ms);
        jolt(1.5, ms);
    }
    void blend(double ms) {
        make_tool(1);
        auto* blender = tool_view<_blender_ui>(QStringLiteral("the blender"));
        _item_recipient_ui* inner = blender->_blender();
        _recipients_graphics_ui* vessel = inner ? inner->mc_glass_recipient() : nullptr;
        node* button = vessel ? vessel->_btn_on() : nullptr;
        tap(button, QStringLiteral("the blender switch"));
        wait(ms);
        tap(button, QStringLiteral("the blender switch"));
        wait(300);
    }
    // Pours the current tool, a recipient, into the current recipient by holding its vessel.
    void pour_out(int from, int into) {
        make_tool(from);
        make_current(into);
        const _recipient* r = slot(from);
        const double total = r->total_content();
        node* vessel = nullptr;
        if (auto* b = dynamic_cast<_blender_ui*>(ui()._ui_actual_tool()))
            vessel = b->_blender() && b->_blender()->mc_glass_recipient()
                         ? b->_blender()->mc_glass_recipient()->_btn_pour_click()
                         : nullptr;
        else if (auto* c = dynamic_cast<_item_recipient_ui*>(ui()._ui_actual_tool()))
            vessel = c->mc_glass_recipient();
        press_at(point_on(vessel, QStringLiteral("the vessel")));
        wait_until([r] { return r->total_content() <= 0; }, total / r->pour_speed() + 1500,
                   QStringLiteral("the vessel to empty"));
        wait(100);
        release();
        wait(600);
    }

    void add_step(const _recipe_step& s, int into) {
        if (s._action == bar::SCOOP_ICE) {
            scoop_ice();
        } else if (s._action == bar::POUR) {
            const element_ptr e = ingredient(*s._item);
            if (e->_type == bar::SODA_GUN)
                soda(*s._item, s._action_time / 3);
            else
                pour(*e, s._action_time / bottle_speed(*e));
        } else if (s._action == bar::ADD) {
            drop_piece(*s._item, std::max(1, int(s._action_counter)));
        } else if (s._action == bar::STIR) {
            stir_like(bar::SPOON, s._action_time);
        } else if (s._action == bar::MUDDLE) {
            stir_like(bar::MUDDLER, s._action_time);
        }
        (void)into;
    }
    void mix(const std::vector<_recipe_step>& batch, int glass) {
        bool blended = false, strain = false;
        for (const auto& s : batch) {
            blended = blended || s._action == bar::BLEND || s._modified_by.contains(bar::BLEND);
            strain = strain || s._modified_by.contains(bar::STRAINER);
        }
        const int mixer = blended ? 1 : 0;
        for (const auto& s : batch) {
            if (s._action == bar::SHAKE) {
                make_current(mixer);
                put_accessory(bar::SHAKER_TIN, mixer);
                jolt(2.0, s._action_time);
                take_off(mixer, bar::SHAKER_TIN);
            } else if (s._action == bar::BLEND) {
                blend(s._action_time);
            } else {
                make_current(mixer);
                add_step(s, mixer);
            }
        }
        if (strain) {
            make_current(mixer);
            put_accessory(bar::STRAINER, mixer);
        }
        pour_out(mixer, glass);
    }
    element_ptr ingredient(const QString& content) const {
        _game_elements_catalogue* c = game() ? game()->catalogue() : nullptr;
        if (c)
            for (const auto& e : c->_ingredients._items)
                if (e && e->_content == content) return e;
        throw cannot(QStringLiteral("no ingredient ") + content);
    }

    // Presses the button of the popup or dialog on top, once it stands still.
    bool answer_popup() {
        _button_regular* button = nullptr;
        const std::function<void(node&)> look = [&](node& n) {
            if (!shown(&n)) return;
            if (auto* p = dynamic_cast<_messagebox::_messageBox*>(&n); p && !p->buttons().empty())
                button = p->buttons().front().get();
            else if (auto* q = dynamic_cast<_components::_messagebox::_messageBox*>(&n); q && !q->buttons().empty())
                button = q->buttons().front().get();
            for (int i = 0; i < n.child_count(); ++i) look(*n.child_at(i));
        };
        look(on_stage());
        if (!button) return false;
        settle(button);
        if (!reach(*button, on_stage())) return false;
        tap(button, QStringLiteral("the popup's button"));
        wait(600);
        return true;
    }

    // Serves the glass in `glass` by its serve button and waits until the slot is emptied.
    served serve(int glass) {
        std::optional<_delivery_result> result;
        object listener;
        ai().on(ON_RECIPIENT_DELIVERED, &listener,
                [&result](event& e) { result = static_cast<_customEvent&>(e).params_as<_delivery_result>(); });
        const double started = d_.app().time().now();
        make_tool(glass);
        auto* close_up = tool_view<_item_recipient_ui>(QStringLiteral("the glass"));
        settle(close_up);
        node* button = close_up->mc_button_holder()
                           ? close_up->mc_button_holder()->child_named(bar::PRE_DELIVER_RECIPIENT)
                           : nullptr;
        tap(button, QStringLiteral("the serve button"));
        wait_until([&] { return result.has_value() && !slot(glass)->type(); }, serve_wait_ms,
                   QStringLiteral("the glass to be emptied"));
        return {*result, d_.app().time().now() - started};
    }

    // The first glass slot with an order.
    int slot_with_order() const {
        for (int id = 2; id <= 4; ++id)
            if (slot(id) && slot(id)->recipe_assigned()) return id;
        return -1;
    }
    void make_drink(const _recipe_info& recipe, int glass) {
        if (!slot(glass)->type()) {
            // A glass slot without a glass answers a press with the glasses menu.
            tap_slot(glass);
            choose_glass(recipe._glass_type);
        }
        make_current(glass);
        if (slot(glass)->type() != recipe._glass_type) throw cannot(QStringLiteral("the glass was not set"));
        const auto& steps = recipe._steps;
        for (std::size_t i = 0; i < steps.size();) {
            if (!in_mixer(steps[i])) {
                make_current(glass);
                add_step(steps[i], glass);
                ++i;
                continue;
            }
            std::vector<_recipe_step> batch;
            while (i < steps.size() && in_mixer(steps[i])) batch.push_back(steps[i++]);
            mix(batch, glass);
        }
    }

    driver& d_;
    _korvel& shell_;
    object listener_;
    double tool_since_ = 0;
};

std::optional<recipe_id> recipe_named(const QString& name) {
    const sql_result rows = _db_manager::getInstance().take(
        QStringLiteral("SELECT r._id FROM _recipes r JOIN _recipes_label l ON l._id_recipe = r._id "
                       "WHERE lower(l._name) = lower(?) AND l._language = 1"),
        {sql_value(name)});
    if (rows.empty()) return std::nullopt;
    return rows[0][QStringLiteral("_id")].to_int();
}

class korvel_hooks : public game_hooks {
public:
    explicit korvel_hooks(driver_options options) : options_(std::move(options)) {}

    void start(application& app) override {
        // Without --web the game is off line: its calls go to a loopback port
        // where nothing listens, and fail at once.
        QString base = options_.web.isEmpty() ? QStringLiteral("http://127.0.0.1:9/") : options_.web;
        if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
        _config::_WS_PATH(base);
        _config::_WS_SIGNUP_PATH(base);
        if (!options_.game_server.isEmpty()) point_at_game_server(app);
        shell_ = app.stage().add<_korvel>();
    }
    QString screen() const override { return shell_ ? shell_->actual_screen() : QString(); }
    bool route(const QString& screen_id) override {
        if (!shell_ || !_korvel::make_screen({._btn = screen_id})) return false;
        shell_->route(screen_id);
        return true;
    }
    bool confirms_exit(const node* n) const override { return shell_ && shell_->confirms_exit(n); }

    std::map<QString, command> commands() override {
        std::map<QString, command> c;
        c["guest"] = guest_command;
        c["order"] = order_command;
        c["make"] = [this](const std::vector<script_arg>& a, driver& d) { return make_command(a, d); };
        c["serve"] = [this](const std::vector<script_arg>& a, driver& d) { return serve(a, d); };
        c["career"] = [this](const std::vector<script_arg>& a, driver& d) { return career(a, d); };
        c["bonus"] = [this](const std::vector<script_arg>& a, driver& d) { return bonus(a, d); };
        // What a press at X Y would reach, topmost first, up to the stage.
        c["probe"] = [](const std::vector<script_arg>& a, driver& d) {
            if (a.size() < 2 || !a[0].number() || !a[1].number()) return fail(QStringLiteral("probe takes X Y"));
            QJsonArray chain;
            for (node* n = d.app().stage().hit_test({*a[0].number(), *a[1].number()}); n; n = n->parent())
                chain.append(n->name().isEmpty() ? n->describe() : n->name());
            QJsonObject reply = ok();
            reply["hit"] = chain;
            return reply;
        };
        // The language of the texts: 1 English, 2 Spanish, as the settings page stores it.
        c["language"] = [](const std::vector<script_arg>& a, driver&) {
            if (a.empty() || !a[0].number()) return fail(QStringLiteral("language takes 1 or 2"));
            _main_setup::getInstance()._language(int(*a[0].number()));
            return ok();
        };
        // The tutorial pages on start ("on" or "off"), as the settings page stores them.
        c["tutorials"] = [](const std::vector<script_arg>& a, driver&) {
            if (a.empty() || (a[0].value != QLatin1String("on") && a[0].value != QLatin1String("off")))
                return fail(QStringLiteral("tutorials takes on or off"));
            _main_setup::getInstance()._tutorial_on_start(a[0].value == QLatin1String("on") ? id::YES : id::NO);
            return ok();
        };
        return c;
    }

private:
    // --game-server HOST:PORT: the shipped client configuration with that
    // address, written into the player's storage.
    void point_at_game_server(application& app) {
        const QString host = options_.game_server.section(QLatin1Char(':'), 0, -2);
        const QString port = options_.game_server.section(QLatin1Char(':'), -1);
        QFile shipped(QDir(app.options().app_dir).filePath(GAME_SERVER_CONFIG_FILE));
        if (host.isEmpty() || port.toInt() <= 0 || !shipped.open(QIODevice::ReadOnly)) return;
        QString xml = QString::fromUtf8(shipped.readAll());
        xml.replace(QRegularExpression(QStringLiteral("<ip>[^<]*</ip>")), "<ip>" + host.toHtmlEscaped() + "</ip>");
        xml.replace(QRegularExpression(QStringLiteral("<port>[^<]*</port>")), "<port>" + port + "</port>");
        const QString path = QDir(app.options().storage_dir).filePath(GAME_SERVER_CONFIG_FILE);
        QFile mine(path);
        if (!mine.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        mine.write(xml.toUtf8());
        mine.close();
        _mpx_manager::getInstance().set_config_file(path);
    }

    template <class F>
    QJsonObject at_the_bar(driver& d, F&& f) {
        if (!shell_) return fail(QStringLiteral("no game"));
        bartender hands(d, *shell_);
        try {
            return f(hands);
        } catch (const cannot& why) {
            return fail(QString::fromStdString(why.what()));
        }
    }

    QJsonObject make_command(const std::vector<script_arg>& a, driver& d) {
        return at_the_bar(d, [&](bartender& hands) {
            // Orders come on the mode's clock; a career level may leave a minute between them.
            hands.wait_until([&] { return hands.slot_with_order() >= 0; }, order_wait_ms, QStringLiteral("an order"));
            const int glass = hands.slot_with_order();
            const _recipient* r = hands.slot(glass);
            recipe_id id = r->recipe_assigned()->_id;
            if (!a.empty()) {
                const auto named = recipe_named(a[0].value);
                if (!named) return fail(QStringLiteral("no recipe named ") + a[0].value);
                id = *named;
            }
            const auto recipe = hands.ai().recipes()._load_recipe_pblic(id);
            hands.follow_tools();
            if (!recipe) return fail(QStringLiteral("the recipe does not load"));
            hands.make_drink(*recipe, glass);
            made_slot_ = glass;
            QJsonObject reply = ok();
            reply["slot"] = glass;
            QJsonArray content;
            for (const auto& entry : hands.slot(glass)->_content_list())
                if (entry)
                    content.append(entry->_item().value_or(QString()) + QLatin1Char(' ') + entry->_action() +
                                   QLatin1Char(' ') + QString::number(entry->_action_time()) + QLatin1Char(' ') +
                                   entry->_modified_by().join(QLatin1Char(',')));
            reply["content"] = content;
            return reply;
        });
    }

    // `serve` takes an optional least accuracy, below which the reply fails.
    QJsonObject serve(const std::vector<script_arg>& a, driver& d) {
        const std::optional<double> least = a.empty() ? std::nullopt : a[0].number();
        return at_the_bar(d, [&](bartender& hands) {
            const int glass = made_slot_ >= 0 ? made_slot_ : hands.slot_with_order();
            if (glass < 0) return fail(QStringLiteral("nothing to serve"));
            made_slot_ = -1;
            return served_reply(hands.serve(glass), least);
        });
    }
    static QJsonObject served_reply(const served& s, std::optional<double> least) {
        QJsonObject reply = ok();
        reply["accuracy"] = s.result._accuracy;
        reply["tips"] = s.result._tips.toDouble();
        reply["time_ms"] = s.time_ms;
        if (least && s.result._accuracy < *least) {
            reply["ok"] = false;
            reply["error"] = QStringLiteral("served at %1, below %2").arg(s.result._accuracy).arg(*least);
        }
        return reply;
    }

    // `career`: plays the career bar on screen until its bonus round comes,
    // answering every popup with its button and serving every order; a drink
    // below the least accuracy (100 unless given) fails it.
    QJsonObject career(const std::vector<script_arg>& a, driver& d) {
        const double least = a.empty() || !a[0].number() ? 100 : *a[0].number();
        return at_the_bar(d, [&](bartender& hands) {
            int popups = 0, drinks = 0;
            double tips = 0, idle = 0;
            const auto* first = hands.game();
            if (!first) return fail(QStringLiteral("no career bar"));
            const int level = _game_stats::getInstance()._carrier_actual_level();
            while (shell_->actual_screen() != id::SHOW_BONUS_ROUND) {
                if (idle > order_wait_ms) return fail(QStringLiteral("the career stands still"));
                if (hands.answer_popup()) {
                    ++popups;
                    idle = 0;
                } else if (hands.game() && hands.game()->_ai() && hands.slot_with_order() >= 0) {
                    const int glass = hands.slot_with_order();
                    const auto recipe =
                        hands.ai().recipes()._load_recipe_pblic(hands.slot(glass)->recipe_assigned()->_id);
                    if (!recipe) return fail(QStringLiteral("the recipe does not load"));
                    hands.follow_tools();
                    hands.make_drink(*recipe, glass);
                    const served s = hands.serve(glass);
                    if (s.result._accuracy < least)
                        return fail(QStringLiteral("%1 served at %2").arg(recipe->_name).arg(s.result._accuracy));
                    ++drinks;
                    tips += s.result._tips.toDouble();
                    idle = 0;
                } else {
                    hands.wait(100);
                    idle += 100;
                }
            }
            QJsonObject reply = ok();
            reply["level"] = level;
            reply["popups"] = popups;
            reply["drinks"] = drinks;
            reply["tips"] = tips;
            return reply;
        });
    }

    // `bonus`: plays the bonus round on screen: answers its welcome, pours
    // each glass to its goal by holding the bottle, and answers the summary.
    QJsonObject bonus(const std::vector<script_arg>&, driver& d) {
        return at_the_bar(d, [&](bartender& hands) {
            const auto round = [this] { return dynamic_cast<_module_bonus_round*>(shell_->screen()); };
            hands.wait_until([&] { return round() != nullptr; }, serve_wait_ms, QStringLiteral("the bonus round"));
            int hits = 0, tries = 0;
            for (double idle = 0; round(); idle += 50) {
                if (idle > order_wait_ms) return fail(QStringLiteral("the bonus round stands still"));
                _module_bonus_round* r = round();
                hits = r->hits();
                tries = r->tries();
                if (hands.answer_popup()) {
                    idle = 0;
                } else if (r->glass_waiting() && r->bottle() && r->bottle()->_isEnabled() &&
                           r->bottle()->press_area()) {
                    hands.settle(r->glass_holder());
                    const double hold = r->goal() / double(_module_bonus_round::pour_speed) + 50;
                    hands.press_at(hands.point_on(r->bottle()->press_area(), QStringLiteral("the bonus bottle")));
                    hands.wait(hold);
                    hands.release();
                    idle = 0;
                } else {
                    hands.wait(50);
                }
            }
            if (shell_->actual_screen() != id::SHOW_CAREER_MODE)
                return fail(QStringLiteral("the bonus round led to ") + shell_->actual_screen());
            QJsonObject reply = ok();
            reply["hits"] = hits;
            reply["tries"] = tries;
            return reply;
        });
    }

    driver_options options_;
    _korvel* shell_ = nullptr;
    int made_slot_ = -1;
};

}  // namespace

std::unique_ptr<game_hooks> make_game_hooks(const driver_options& options) {
    return std::make_unique<korvel_hooks>(options);
}

}  // namespace korvel::play
