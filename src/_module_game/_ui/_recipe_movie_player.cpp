#include "_module_game/_ui/_recipe_movie_player.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_areas/_area_tools_ui.h"
#include "_module_game/_ui/_areas/_curve_text_icon_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_scroll_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "_module_game/_ui/_recipe_movie.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "_module_game/_ui/_tools/_tool_view.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/ease.h"
#include "runtime/motion/tween.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_components/_textfield.h"

namespace korvel {

namespace {
inline const QString NEW_GLASS = QStringLiteral("#_NEW_GLASS");
inline const QString SELECT = QStringLiteral("#_SELECT");
// The ice bucket's button in the ingredient column.
constexpr int ICE_BUTTON = 4;
constexpr rgb CAPTION_INK = 0x3A2418;
}  // namespace

_recipe_movie_player::_recipe_movie_player(_recipe_movie& movie) : movie_(movie) {}

void _recipe_movie_player::after(double units, std::function<void()> fn) {
    tween::delayed_call(&movie_, units * _recipe_movie::SPEED, std::move(fn));
}

point _recipe_movie_player::design(double x, double y) const {
    return {double(layout::proportional(x)), double(layout::proportional(y))};
}

point _recipe_movie_player::centre_of(const node* n) const {
    if (!n) return {};
    const rect b = n->bounds_in(&movie_);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

point _recipe_movie_player::top_centre_of_slot(int index) const {
    const auto* slot = movie_.slot_view(index);
    if (!slot) return {};
    const rect b = slot->bounds_in(&movie_);
    return {b.x + b.width / 2, b.y};
}

point _recipe_movie_player::tool_centre() const { return centre_of(movie_._ui_actual_tool()); }

point _recipe_movie_player::belt_point(int item) const {
    auto* tools = movie_.area_tools();
    auto* holder = tools ? tools->panel_tool_belt() : nullptr;
    if (!holder || holder->holder_menues().empty()) return {};
    return item_centre(holder->holder_menues().front(), item);
}

point _recipe_movie_player::item_centre(const _menu_panel* panel, int item) const {
    if (!panel || item < 0 || item >= int(panel->ui_items().size())) return {};
    return centre_of(panel->ui_items()[std::size_t(item)]);
}

point _recipe_movie_player::ice_point() const {
    auto* ingredients = movie_.area_ingredients();
    auto* holder = ingredients ? ingredients->panel_ingredients() : nullptr;
    if (!holder || holder->holder_menues().empty()) return {};
    return item_centre(holder->holder_menues().front(), ICE_BUTTON);
}

void _recipe_movie_player::anim_open_menues(const QString& content) {
    auto* ingredients = movie_.area_ingredients();
    if (!ingredients) return;
    const ingredient_place place = ingredients->find_ingredient(content);
    if (place.pos.empty()) return;
    _open_menues(0, place.pos[0]);
    if (place.pos.size() > 1) {
        const int sub = place.pos[1];
        after(1, [this, sub] { _open_menues(1, sub); });
    }
    const int index = place.ing_idx;
    // The shelf may still be loading: it is tried again until the tool shows at 2.5 s.
    const int tries = place.pos.size() > 1 ? 2 : 4;
    after(place.pos.size() > 1 ? 4 : 3, [this, index, tries] { _force_scroll_menu(index, tries); });
}

void _recipe_movie_player::_open_menues(int level, int index) {
    auto* ingredients = movie_.area_ingredients();
    _holder_menu_ui* holder = ingredients ? ingredients->panel_ingredients() : nullptr;
    if (!holder || int(holder->holder_menues().size()) <= level) return;
    _menu_panel* panel = holder->holder_menues()[std::size_t(level)];
    if (index < 0 || index >= int(panel->ui_items().size())) return;
    show_click_anim(item_centre(panel, index), false);
    const handle<_menu_button> button(panel->ui_items()[std::size_t(index)]);
    const handle<_holder_menu_ui> held(holder);
    after(0.5, [held, button] {
        if (held && button) held->_force_open_menu(button.get());
    });
}

void _recipe_movie_player::_force_scroll_menu(int index, int tries) {
    auto* ingredients = movie_.area_ingredients();
    _holder_menu_ui* holder = ingredients ? ingredients->panel_ingredients() : nullptr;
    if (!holder || index < 0 || holder->holder_menues().size() < 2) return;
    auto* shelf = dynamic_cast<_holder_menu_scroll_ui*>(holder->holder_menues()[1]);
    if (!shelf) return;
    // A shelf still waiting for its pictures is scrolled once it stands, while its selection runs.
    if (!shelf->scrolls_holders()) {
        if (tries > 0) after(0.4, [this, index, tries] { _force_scroll_menu(index, tries - 1); });
        return;
    }
    tween::to(shelf->scrolls_holders(), _recipe_movie::SPEED,
              {.x = -shelf->item_x(index), .ease = ease::quint_out, .owner = &movie_});
}

void _recipe_movie_player::_run_recipe_animations(int index) {
    const auto& script = movie_._animation();
    if (index < 0 || index >= int(script.size())) return;
    step_ = index;
    if (script[std::size_t(index)]._message)
        add_recipe_movie_alert(index);
    else
        _run_recipe_animations_step(index);
}

void _recipe_movie_player::add_recipe_movie_alert(int index) {
    const auto& script = movie_._animation();
    movie_.put_away_poured_tool();
    auto* box = movie_.add<_graphics>(QStringLiteral("mc_recipe_movie_alert"));
    box_ = box;
    box->_responsive_size({._proportional = false});
    box->move_to((layout::screen_width() - box->width()) / 2, (layout::screen_height() - box->height()) / 2);
    auto* text = movie_.add<_textfield>(textfield_specs{._font = QStringLiteral("fractions_font"),
                                                        ._font_size = 22,
                                                        ._min_font_size = 11,
                                                        // Dark ink: the caption box is drawn on cream paper.
                                                        ._color = CAPTION_INK,
                                                        ._label = QString(),
                                                        ._autosize = auto_size::left,
                                                        ._multiline = true,
                                                        ._wordWrap = true,
                                                        ._width = 296,
                                                        ._height = 50});
    caption_ = text;
    text->set_mouse_enabled(false);
    text->_text(upper(*script[std::size_t(index)]._message));
    text->move_to((layout::screen_width() - text->width()) / 2,
                  (layout::screen_height() - text->height()) / 2 - 0.05 * text->height());
    const bool last = index + 1 == int(script.size());
    if (last) {
        if (auto* next = box->btn_next()) next->set_visible(false);
        return;
    }
    box->on(pointer_events::DOWN, this, [this](event&) { fnextStep(); });
}

void _recipe_movie_player::fnextStep() {
    clear();
    _run_recipe_animations_step(step_);
}

void _recipe_movie_player::silence() { sounds_.stop_looping(); }

void _recipe_movie_player::clear() {
    if (auto* b = box_.get()) {
        b->off_owner(this);
        b->destroy();
    }
    if (auto* t = caption_.get()) t->destroy();
    remove_anim_click();
}

void _recipe_movie_player::_run_next_recipe_animation() {
    remove_anim_click();
    const int next = step_ + 1;
    if (next < int(movie_._animation().size())) _run_recipe_animations(next);
}

void _recipe_movie_player::_run_recipe_animations_step(int index) {
    const _animation_step& e = movie_._animation()[std::size_t(index)];
    const QString action = e._action.value_or(bar::ADD);
    if (action == NEW_GLASS)
        animation_new_glass(e);
    else if (action == SELECT)
        animation_select(e);
    else if (action == bar::SCOOP_ICE)
        animation_scoop_ice(e);
    else if (action == bar::POUR)
        animation_pour(e);
    else if (action == bar::MUDDLE)
        animation_muddle(e);
    else if (action == bar::SHAKE)
        animation_shake(e);
    else if (action == bar::STIR)
        animation_stir(e);
    else if (action == bar::BLEND)
        animation_blend(e);
    else if (action == bar::DUMP)
        animation_dump(e);
    else if (!e._action && !e._step)
        return;  // the closing caption
    else
        animation_other(e);
}

void _recipe_movie_player::show_click_anim(point at, bool loop) {
    remove_anim_click();
    auto* mark =
        movie_.add<_graphics>(loop ? QStringLiteral("mc_click_animation_loop") : QStringLiteral("mc_click_animation"));
    mark_ = mark;
    mark->set_mouse_enabled(false);
    mark->set_mouse_children(false);
    mark->_responsive_size({._proportional = true});
    mark->move_to(at.x, at.y);
    mark->play();
}

void _recipe_movie_player::remove_anim_click() {
    if (auto* m = mark_.get()) m->destroy();
}

void _recipe_movie_player::animation_new_glass(const _animation_step& e) {
    after(1, [this] { show_click_anim(centre_of(movie_.slot_view(2)), false); });
    after(2, [this] {
        if (auto* area = movie_.area_recipients())
            area->_show_glasses_menu({._items = movie_.elements()._glasses._items, ._actual_recipient_id = 2});
    });
    const QString glass = e._item.value_or(QString());
    after(3, [this, glass] {
        // The glass is found by its place in the menu, whatever its id.
        auto* area = movie_.area_recipients();
        auto* menu = area ? area->glass_menu() : nullptr;
        if (!menu) return;
        const auto& buttons = menu->ui_items();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const element_ptr record = buttons[i]->btn_element_properties();
            if (!record || record->_type != glass) continue;
            const handle<_menu_button> button(buttons[i]);
            after(1, [this, button] {
                if (button) show_click_anim(centre_of(button.get()), false);
            });
            return;
        }
    });
    after(5, [this] {
        remove_anim_click();
        movie_._close_all_menues();
    });
    after(6, [this, glass] {
        if (!movie_.add_glass(glass)) {
            // A recipe in a glass the bar does not stock: straight to the end.
            _run_recipe_animations(int(movie_._animation().size()) - 1);
            return;
        }
        after(1, [this] { _run_next_recipe_animation(); });
    });
}

void _recipe_movie_player::animation_select(const _animation_step& e) {
    const QString item = e._item.value_or(QString());
    const _animation_step entry = e;
    if (const tool_kind* kind = tool_kind_of(item); kind && kind->_belt) {
        const point at = belt_point(kind->_belt->_at);
        after(1, [this, at] { show_click_anim(at, false); });
        after(2, [this, entry] { movie_.onShowTool(entry); });
        if (!kind->_demonstrated) {
            if (auto* r = movie_.recipient(0)) r->add_accesories(item);
            after(2, [this, at, item] {
                for (const auto& r : movie_.elements()._tools._tool_belt._items)
                    if (r && r->_type == item)
                        fly_icon(r, at, {layout::screen_width() / 2.0, layout::screen_height() / 2.0});
            });
            after(4, [this] {
                movie_.redraw_slot(0);
                movie_.redraw_tool();
            });
            after(5, [this] { _run_next_recipe_animation(); });
        } else {
            after(3, [this] { _run_next_recipe_animation(); });
        }
        return;
    }
    if (item == id::ICE || item == bar::MIXING_GLASS || item == bar::BLENDER || item == id::GLASS) {
        const point at = item == id::ICE             ? ice_point()
                         : item == bar::MIXING_GLASS ? top_centre_of_slot(0)
                         : item == bar::BLENDER      ? top_centre_of_slot(1)
                                                     : top_centre_of_slot(2);
        after(1, [this, at] { show_click_anim(at, false); });
        after(2, [this, entry] { movie_.onShowTool(entry); });
        after(3, [this] { _run_next_recipe_animation(); });
        return;
    }
    // An ingredient (or anything else): the finger goes to the shelves, then the tool shows.
    // The upper row of a shelf holds the even positions; what no shelf holds counts as odd.
    anim_open_menues(item);
    const int position = movie_.area_ingredients() ? movie_.area_ingredients()->find_ingredient(item).ing_idx : -1;
    const point at = design(60, position >= 0 && position % 2 == 0 ? 300 : 530);
    after(4, [this, at] { show_click_anim(at, false); });
    const int at_step = step_;
    after(5, [this, entry, at_step] {
        movie_.onShowTool(entry);
        // A piece flies into the recipient shown, and its addition is passed soon after.
        const QString it = entry._item.value_or(QString());
        for (const auto& r : movie_.elements()._ingredients._items)
            if (r && r->_content == it && r->_type == bar::UNIT) {
                fly_icon(r, {layout::screen_width() / 2.0, 100},
                         {layout::screen_width() / 2.0, layout::screen_height() / 2.0});
                after(1.5, [this, at_step] {
                    if (step_ == at_step + 1) _run_next_recipe_animation();
                });
                return;
            }
    });
    after(6, [this] { _run_next_recipe_animation(); });
}

void _recipe_movie_player::animation_scoop_ice(const _animation_step& e) {
    remove_anim_click();
    const _animation_step entry = e;
    after(2, [this, entry] {
        if (auto* t = movie_._ui_actual_tool()) t->_animation_scooping_ice();
        movie_.add_content(entry);
    });
    after(3, [this] { _run_next_recipe_animation(); });
}

void _recipe_movie_player::animation_pour(const _animation_step& e) {
    const QString tool = movie_.tool_name();
    _tool_view* view = movie_._ui_actual_tool();
    const handle<_tool_view> held(view);
    if (tool == bar::SODA_GUN) {
        auto* gun = static_cast<_soda_gun_ui*>(view);
        const QString item = e._item.value_or(QString());
        after(1, [this, held, gun, item] {
            if (!held) return;
            if (clip* b = gun->_get_button_id_by_content(item)) {
                const rect r = b->bounds_in(&movie_);
                show_click_anim({std::floor(r.x + r.width / 2), std::floor(r.y + r.height / 2)}, true);
            }
        });
        movie_.add_content(e);
        after(4, [this] { _run_next_recipe_animation(); });
        return;
    }
    if (tool == bar::BOTTLE || tool == bar::BLENDER || tool == bar::MIXING_GLASS) {
        show_click_anim(tool_centre(), true);
        // A bottle is pressed and held as a finger would: it tips over the glass and stands up again.
        const handle<_bottle_ui> bottle(tool == bar::BOTTLE ? static_cast<_bottle_ui*>(view) : nullptr);
        after(0.5, [held, bottle] {
            if (auto* b = bottle.get()) b->_click_pour_on();
            if (auto* v = held.get()) v->_animation_pouring();
        });
        after(1.5, [held] {
            if (auto* v = held.get()) v->_animation_stop_pouring();
        });
        after(2.6, [bottle] {
            if (auto* b = bottle.get()) b->_click_pour_off();
        });
    }
    movie_.add_content(e);
    after(3, [this] { _run_next_recipe_animation(); });
}

void _recipe_movie_player::animation_muddle(const _animation_step& e) {
    const handle<_tool_view> held(movie_._ui_actual_tool());
    movie_.add_content(e);
    after(1, [this, held] {
        show_click_anim(tool_centre(), true);
        if (auto* v = held.get()) v->_animation_muddling();
    });
    after(4, [this, held] {
        if (auto* v = held.get()) v->_animation_stop_muddling();
        _run_next_recipe_animation();
    });
}

void _recipe_movie_player::animation_stir(const _animation_step&) {
    const handle<_tool_view> held(movie_._ui_actual_tool());
    after(1, [this, held] {
        show_click_anim(tool_centre(), true);
        if (auto* v = held.get()) v->_animation_stirring();
    });
    after(4, [this, held] {
        if (auto* v = held.get()) v->_animation_stop_stirring();
        _run_next_recipe_animation();
    });
}

void _recipe_movie_player::animation_shake(const _animation_step& e) {
    // A shake without marked steps works on whatever the view shows.
    if (auto* r = movie_.recipient(0)) {
        r->remove_accesories(bar::SHAKER_TIN);
        r->remove_accesories(bar::STRAINER);
    }
    const handle<_tool_view> held(movie_._ui_actual_tool());
    after(1, [this, held] {
        show_click_anim(tool_centre(), true);
        if (auto* v = held.get()) v->_animation_shaking();
    });
    after(2.8, [held] {
        if (auto* v = held.get()) v->_animation_stop_shaking();
    });
    after(4, [this] {
        movie_.redraw_tool();
        _run_next_recipe_animation();
    });
    const double seconds = e._step ? e._step->_action_time / 1000 : 0;
    after(0.5 * seconds + 2, [this] { movie_.redraw_slot(0); });
}

void _recipe_movie_player::animation_blend(const _animation_step&) {
    const handle<_blender_ui> blender(dynamic_cast<_blender_ui*>(movie_._ui_actual_tool()));
    after(1, [this, blender] {
        show_click_anim(switch_point(), true);
        if (!blender) return;
        blender->turn_on();
        // The movie's blender is heard as the bar's is (never in the recipe manager).
        sounds_.start(id::FX_BLENDER);
    });
    after(4, [this, blender] {
        if (blender) blender->turn_off();
        sounds_.stop(id::FX_BLENDER);
        _run_next_recipe_animation();
    });
}

point _recipe_movie_player::switch_point() const {
    auto* blender = dynamic_cast<_blender_ui*>(movie_._ui_actual_tool());
    _item_recipient_ui* jar = blender ? blender->_blender() : nullptr;
    _recipients_graphics_ui* vessel = jar ? jar->mc_glass_recipient() : nullptr;
    clip* on = vessel ? vessel->_btn_on() : nullptr;
    return on ? centre_of(on) : tool_centre();
}

void _recipe_movie_player::animation_dump(const _animation_step&) {
    if (auto* r = movie_.recipient(2)) r->dump();
    after(1, [this] { show_click_anim(design(160, 500), false); });
    after(3, [this] {
        movie_.redraw_slot(2);
        movie_.redraw_tool();
    });
    after(5, [this] { _run_next_recipe_animation(); });
}

void _recipe_movie_player::animation_other(const _animation_step& e) {
    // An addition, or a step the bar has no animation for: its content goes in, and the movie goes on.
    movie_.add_content(e);
    const int at = step_;
    after(3, [this, at] {
        if (step_ == at) _run_next_recipe_animation();
    });
}

void _recipe_movie_player::fly_icon(const element_ptr& record, point from, point to) {
    auto* icon = movie_.add<_curve_text_icon_ui>(record);
    icon->set_mouse_enabled(false);
    icon->set_mouse_children(false);
    icon->move_to(from.x - icon->width() / 2, from.y - icon->height() / 2);
    tween::to(icon, 0.5,
              {.x = to.x - icon->width() / 2,
               .y = to.y - icon->height() / 2,
               .delay = 0.25,
               .ease = ease::quint_out,
               .on_complete = [h = handle<_graphics>(icon)] {
                   if (auto* i = h.get()) i->destroy();
               }});
}

}  // namespace korvel
