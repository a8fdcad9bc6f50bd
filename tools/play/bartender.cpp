#include "play/bartender.h"

#include "_korvel.h"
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
#include "_module_general/_ui_componets/_message_box_default.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/accelerometer.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_messagebox/_messageBox.h"

#include <cmath>
#include <functional>

namespace korvel::play {
namespace {

// Game time that the ice scoop takes to empty into the recipient.
constexpr double scoop_ms = 2500;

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

double bottle_speed(const _game_element& e) {
    const auto& c = e._content;
    if (c == bar::MISC_WINE || c == bar::RED_WINE || c == bar::WHITE_WINE || c == bar::CHAMPAGNE) return 6;
    return e._family == id::JUICE ? 4 : 2;
}

}  // namespace

bartender::bartender(driver& d, _korvel& shell)
    : own_hand_(std::make_unique<driver_hand>(d)), hand_(*own_hand_), shell_(shell) {}

_module_game* bartender::game() const { return dynamic_cast<_module_game*>(shell_.screen()); }
_recipient* bartender::slot(int id) const { return ai()._recipient_manager->recipient(id); }
_recipient* bartender::current_recipient() const { return ai()._recipient_manager->actual_recipient(); }
_hand_tool* bartender::current_tool() const { return ai()._tool_manager->actual_tool(); }
stage& bartender::on_stage() const { return hand_.app().stage(); }
void bartender::wait(double ms) { hand_.wait(ms); }
void bartender::tap(node* n, const QString& what) { hand_.tap(point_on(n, what)); }
node* bartender::menu_mask(_holder_menu_scroll_ui& shelf) const { return ingredient_menu().mask_of(&shelf); }

template <class View>
View* bartender::tool_view(const QString& what) {
    View* v = nullptr;
    wait_until([&] { return (v = dynamic_cast<View*>(ui()._ui_actual_tool())) != nullptr; }, 3000, what);
    return v;
}

_module_game_ui& bartender::ui() const {
    if (!game() || !game()->_ui()) throw cannot(QStringLiteral("no game screen"));
    return *game()->_ui();
}

_module_game_ai& bartender::ai() const {
    if (!game() || !game()->_ai()) throw cannot(QStringLiteral("no game screen"));
    return *game()->_ai();
}

void bartender::wait_until(const std::function<bool()>& done, double max_ms, const QString& what) {
    for (double t = 0; t < max_ms; t += 50) {
        if (done()) return;
        wait(50);
    }
    if (!done()) throw cannot(QStringLiteral("waited in vain for ") + what);
}

void bartender::settle(node* n, double max_ms) {
    if (!n) return;
    const handle<node> still_there(n);
    rect before = n->bounds_in(nullptr);
    bool moved = false;
    for (double t = 0; t < max_ms; t += look_ms) {
        wait(look_ms);
        if (!still_there) return;
        const rect now = n->bounds_in(nullptr);
        const bool still = std::abs(now.x - before.x) < 0.5 && std::abs(now.y - before.y) < 0.5 &&
                           std::abs(now.width - before.width) < 0.5;
        // A slide that has come to rest but for its last fraction of a pixel
        // is done; a tween that has not begun to move it is still to come.
        if (still && (moved || !tween::is_tweening(n))) return;
        moved = moved || !still;
        before = now;
    }
}

point bartender::point_on(node* n, const QString& what) {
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

void bartender::press_at(point p) {
    hand_.press(p);
    wait(16);
}

void bartender::move_to(point p, int steps) {
    const point from = hand_.where();
    for (int i = 1; i <= steps; ++i) {
        hand_.move({from.x + (p.x - from.x) * i / steps, from.y + (p.y - from.y) * i / steps});
        wait(16);
    }
}

void bartender::release() {
    hand_.release();
    wait(16);
}

void bartender::jolt(double strong_y, double ms) {
    // A hand that cannot time itself to the frame jolts from a margin before
    // the first strong reading to a margin after the last.
    const double margin = hand_.reading_margin_ms();
    double now = hand_.app().time().now();
    const double next = tool_since_ + 500 * (std::floor((now + margin - tool_since_) / 500) + 1);
    if (margin > 0) {
        wait(next - margin - now);
        now = hand_.app().time().now();
    }
    hand_.shake_device(strong_y);
    wait(next - now);
    const int k = std::max(0, int(std::lround((ms - 900) / 500)));
    wait(k * 500.0 + margin);
    hand_.hold_device_upright();
    wait(1000);
}

void bartender::follow_tools() {
    ai().on(ON_ACTUAL_TOOL_UPDATE, &listener_, [this](event&) { tool_since_ = hand_.app().time().now(); });
}

_item_recipient_ui* bartender::slot_view(int id) const {
    auto* area = ui()._area_recipents();
    return area ? area->slot_view(id) : nullptr;
}

void bartender::tap_slot(int id) {
    close_menus();
    _item_recipient_ui* v = slot_view(id);
    tap(v ? v->btn_recipient() : nullptr, QStringLiteral("slot %1").arg(id));
    wait(100);
}

void bartender::make_current(int id) {
    for (int i = 0; i < 3 && !(current_recipient() && current_recipient()->slot() == id); ++i) tap_slot(id);
    if (!current_recipient() || current_recipient()->slot() != id)
        throw cannot(QStringLiteral("slot %1 does not become current").arg(id));
}

void bartender::make_tool(int id) {
    make_current(id);
    if (current_tool() != slot(id)) tap_slot(id);
    if (current_tool() != slot(id)) throw cannot(QStringLiteral("slot %1 does not become the tool").arg(id));
    wait(300);
}

void bartender::close_menus() {
    if (auto* area = ui()._area_ingredients())
        if (auto* holder = area->panel_ingredients(); holder && holder->holder_menues().size() > 1) {
            // A tap on a bare spot of the bar closes them, as a player's would.
            if (auto* bg = ui()._area_background()) {
                const point spot{on_stage().stage_width() * 0.5, on_stage().stage_height() * 0.45};
                if (within(on_stage().hit_test(spot), bg)) hand_.tap(spot);
            }
            wait_until([holder] { return holder->holder_menues().size() <= 1; }, settle_ms,
                       QStringLiteral("the menus to close"));
        }
}

void bartender::choose_glass(const QString& type) {
    auto* area = ui()._area_recipents();
    _holder_menu_icons_ui* menu = area ? area->glass_menu() : nullptr;
    if (!menu) throw cannot(QStringLiteral("no glasses menu"));
    wait_until([&] { return std::abs(menu->y() - area->glass_menu_shown_y()) < 1 && !tween::is_tweening(menu); }, 3000,
               QStringLiteral("the glasses menu"));
    for (_menu_button* b : menu->ui_items())
        if (b->btn_element_properties() && b->btn_element_properties()->_type == type) {
            tap(b, QStringLiteral("glass ") + type);
            wait(300);
            return;
        }
    throw cannot(QStringLiteral("no glass ") + type);
}

_holder_menu_ui& bartender::ingredient_menu() const {
    auto* area = ui()._area_ingredients();
    if (!area || !area->panel_ingredients()) throw cannot(QStringLiteral("no shelves"));
    return *area->panel_ingredients();
}

void bartender::pick_ingredient(const QString& content) {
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
    wait_until([&] { return shelf->built(); }, 5000, QStringLiteral("the shelf"));
    settle(shelf);
    _menu_button* item = shelf->ui_items().at(std::size_t(place.ing_idx));
    bring_into_view(*shelf, *item);
    hand_.tap(point_on(item, content));
    wait(100);
}

void bartender::open_next_panel(_holder_menu_ui& menu, const _menu_panel* from) {
    wait_until([&] { return !menu.holder_menues().empty() && menu.holder_menues().back() != from; }, settle_ms,
               QStringLiteral("a menu panel"));
    settle(menu.holder_menues().back());
}

void bartender::bring_into_view(_holder_menu_scroll_ui& shelf, _menu_button& item) {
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
            hand_.move({to_x, grip->y});
            wait(16);
        }
        release();
        settle(&item);
    }
    throw cannot(QStringLiteral("the shelf does not bring the bottle into view"));
}

void bartender::pick_tool(const QString& type) {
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

void bartender::pour(const _game_element& e, double ms) {
    pick_ingredient(e._content);
    auto* bottle = tool_view<_bottle_ui>(QStringLiteral("the bottle"));
    wait_until([&] { return bottle->press_area() != nullptr; }, 3000, QStringLiteral("the bottle's picture"));
    settle(bottle->press_area(), 300);
    press_at(point_on(bottle->press_area(), QStringLiteral("the bottle")));
    wait(ms);
    release();
    wait(300);
}

void bartender::soda(const QString& content, double ms) {
    pick_tool(bar::SODA_GUN);
    auto* gun = tool_view<_soda_gun_ui>(QStringLiteral("the soda gun"));
    settle(gun);
    press_at(point_on(gun->_get_button_id_by_content(content), QStringLiteral("the soda button")));
    wait(ms);
    release();
    wait(300);
}

void bartender::scoop_ice() {
    pick_ingredient(id::ICE);
    auto* scoop = tool_view<_ice_scoope_ui>(QStringLiteral("the ice scoop"));
    settle(scoop);
    const _recipient* into = current_recipient();
    const double before = content_mark(into);
    tap(scoop, QStringLiteral("the ice scoop"));
    // Ice on ice may change nothing that the content shows: then the scoop's own time.
    for (double t = 0; t < scoop_ms && content_mark(into) == before; t += look_ms) wait(look_ms);
    wait(300);
}

void bartender::drop_piece(const QString& content, int count) {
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

void bartender::put_accessory(const QString& type, int on) {
    pick_tool(type);
    auto* drag = tool_view<_drag_ui>(type);
    wait_until([&] { return drag->dragger() && drag->copy(); }, 3000, QStringLiteral("the accessory's picture"));
    move_to(centre_of(drag->copy()));
    press_at(hand_.where());
    release();
    wait(600);
    if (!slot(on)->accesories().contains(type)) throw cannot(type + QStringLiteral(" did not go on"));
}

void bartender::take_off(int id, const QString& accessory) {
    _item_recipient_ui* v = slot_view(id);
    _accessory_ui* a = v ? v->accessory(accessory) : nullptr;
    if (!a) throw cannot(QStringLiteral("no ") + accessory + QStringLiteral(" on the slot"));
    const point from = point_on(a, accessory);
    press_at(from);
    move_to({from.x, from.y - on_stage().stage_height() * 0.3}, 12);
    release();
    wait(600);
}

double bartender::content_mark(const _recipient* r) {
    if (!r) return 0;
    double mark = double(r->_content_list().size()) * 1e6 + r->total_content();
    for (const auto& entry : r->_content_list())
        if (entry) mark += entry->_action_counter();
    return mark;
}

point bartender::centre_of(node* n) {
    const rect r = n->bounds_in(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void bartender::stir_like(const QString& tool_type, double ms) {
    pick_tool(tool_type);
    wait(settle_ms);
    jolt(1.5, ms);
}

void bartender::blend(double ms) {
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

void bartender::pour_out(int from, int into) {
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

void bartender::add_step(const _recipe_step& s, int into) {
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

void bartender::clear_mixer(int id) {
    _recipient* r = slot(id);
    if (!r) return;
    if (!r->accesories().isEmpty()) {
        make_current(id);
        for (const QString& type : QStringList(r->accesories())) take_off(id, type);
    }
    if (r->_content_list().empty()) return;
    make_tool(id);
    node* buttons = nullptr;
    wait_until(
        [&] {
            if (auto* b = dynamic_cast<_blender_ui*>(ui()._ui_actual_tool()))
                buttons = b->_blender() ? b->_blender()->mc_button_holder() : nullptr;
            else if (auto* c = dynamic_cast<_item_recipient_ui*>(ui()._ui_actual_tool()))
                buttons = c->mc_button_holder();
            return buttons && buttons->child_named(bar::CLEAN_RECIPIENT);
        },
        3000, QStringLiteral("the clean button"));
    node* clean = buttons->child_named(bar::CLEAN_RECIPIENT);
    settle(clean);
    tap(clean, QStringLiteral("the clean button"));
    wait_until([r] { return r->_content_list().empty(); }, 3000, QStringLiteral("the mixer to be clean"));
}

void bartender::mix(const std::vector<_recipe_step>& batch, int glass) {
    bool blended = false, strain = false;
    for (const auto& s : batch) {
        blended = blended || s._action == bar::BLEND || s._modified_by.contains(bar::BLEND);
        strain = strain || s._modified_by.contains(bar::STRAINER);
    }
    const int mixer = blended ? 1 : 0;
    clear_mixer(mixer);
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

element_ptr bartender::ingredient(const QString& content) const {
    _game_elements_catalogue* c = game() ? game()->catalogue() : nullptr;
    if (c)
        for (const auto& e : c->_ingredients._items)
            if (e && e->_content == content) return e;
    throw cannot(QStringLiteral("no ingredient ") + content);
}

_button_regular* bartender::popup_button() {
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
    return button;
}

bool bartender::answer_popup(const std::function<void()>& before_press) {
    const handle<_button_regular> button = popup_button();
    if (!button) return false;
    settle(button.get());
    // A popup that goes while the hand comes to it is looked for again.
    if (!button || !shown(button.get()) || !reach(*button, on_stage())) return false;
    if (before_press) before_press();
    tap(button.get(), QStringLiteral("the popup's button"));
    wait(600);
    return true;
}

served bartender::serve(int glass) {
    std::optional<_delivery_result> result;
    object listener;
    ai().on(ON_RECIPIENT_DELIVERED, &listener, [&result](const _delivery_result& got) { result = got; });
    const double started = hand_.app().time().now();
    make_tool(glass);
    auto* close_up = tool_view<_item_recipient_ui>(QStringLiteral("the glass"));
    settle(close_up);
    node* button =
        close_up->mc_button_holder() ? close_up->mc_button_holder()->child_named(bar::PRE_DELIVER_RECIPIENT) : nullptr;
    tap(button, QStringLiteral("the serve button"));
    wait_until([&] { return result.has_value() && !slot(glass)->type(); }, serve_wait_ms,
               QStringLiteral("the glass to be emptied"));
    return {*result, hand_.app().time().now() - started};
}

int bartender::slot_with_order() const {
    for (int id = 2; id <= 4; ++id)
        if (slot(id) && slot(id)->recipe_assigned()) return id;
    return -1;
}

void bartender::make_drink(const _recipe_info& recipe, int glass) {
    if (!slot(glass)->type()) {
        // A glass slot without a glass answers a press with the glasses menu.
        tap_slot(glass);
        choose_glass(recipe._glass_type);
    }
    make_current(glass);
    if (slot(glass)->type() != recipe._glass_type) throw cannot(QStringLiteral("the glass was not set"));
    for (const _step_run& run : _step_runs(recipe._steps)) {
        if (run._in_mixer) {
            mix(run._steps, glass);
            continue;
        }
        make_current(glass);
        add_step(run._steps.front(), glass);
    }
}

career_played bartender::play_career(double least, const career_watch& watch) {
    career_played played;
    if (!game()) throw cannot(QStringLiteral("no career bar"));
    played.level = int(_game_stats::getInstance()._carrier_actual_level());
    double idle = 0;
    while (shell_.actual_screen() != id::SHOW_BONUS_ROUND) {
        if (idle > order_wait_ms) throw cannot(QStringLiteral("the career stands still"));
        if (answer_popup(watch.popup)) {
            ++played.popups;
            idle = 0;
        } else if (game() && game()->_ai() && slot_with_order() >= 0) {
            const int glass = slot_with_order();
            const auto recipe = ai().recipes()._load_recipe_pblic(slot(glass)->recipe_assigned()->_id);
            if (!recipe) throw cannot(QStringLiteral("the recipe does not load"));
            follow_tools();
            try {
                make_drink(*recipe, glass);
            } catch (const cannot& why) {
                throw cannot(recipe->_name + QStringLiteral(": ") + QString::fromStdString(why.what()));
            }
            const served s = serve(glass);
            if (watch.drink) watch.drink(*recipe, s);
            if (s.result._accuracy < least)
                throw cannot(QStringLiteral("%1 served at %2").arg(recipe->_name).arg(s.result._accuracy));
            ++played.drinks;
            played.tips += s.result._tips;
            idle = 0;
        } else {
            wait(100);
            idle += 100;
        }
    }
    return played;
}

}  // namespace korvel::play
