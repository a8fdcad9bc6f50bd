/*
 * Plays a recipe as a demonstration on a small bar of its own, with three recipient slots, the
 * ingredient, tool and recipient areas, and one large tool view at a time. Being added to the
 * stage builds the screen, loads the recipe and turns it into a script of steps, which the player
 * then runs. Steps change the recipients first and the pictures after, so the areas and the
 * close-up are both redrawn from the same recipient objects. The slot numbers are shared by all of
 * this: 0 is the mixing glass, 1 the blender and 2 the serving glass, which is empty until a glass
 * is chosen.
 */
#include "_module_game/_ui/_recipe_movie.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_blue_button_face.h"

#include "_config.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipe_records.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_areas/_area_tools_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "_module_game/_ui/_recipe_movie_player.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

#include <algorithm>

namespace korvel {

namespace {
inline const QString CLOSE = QStringLiteral("#_CLOSE");

QString T(const QString& id) { return _language::_get_text(id); }
}  // namespace

_recipe_movie::_recipe_movie(const _game_elements_catalogue& elements, recipe_id recipe)
    : elements_(elements), recipe_id_(recipe) {
    // The movie draws and changes records of its own: the game's catalogue stays as it was.
    auto own_copies = [](element_list& list) {
        // Copying the catalogue copies only shared pointers, which would still lead to the game's
        // records, so each one is replaced by a fresh copy. Null entries stay null and keep their
        // position.
        for (auto& r : list)
            if (r) r = std::make_shared<_game_element>(*r);
    };
    own_copies(elements_._ingredients._items);
    own_copies(elements_._tools._tool_belt._items);
    own_copies(elements_._glasses._items);
    own_copies(elements_._recipients._items);
}

_recipe_movie::~_recipe_movie() = default;

void _recipe_movie::on_added_to_stage() {
    if (built_) return;
    // Set before building, so that a second arrival on the stage, even during the build, does not
    // create the screen twice.
    built_ = true;
    _init_screen();
}

// Any name other than the mixing glass and the blender, an empty one included, means the glass in
// slot 2.
int _recipe_movie::index_of(const QString& name) {
    if (name == bar::MIXING_GLASS) return 0;
    if (name == bar::BLENDER) return 1;
    return 2;
}

// Returns null both for an index outside 0 to 2 and for a slot with no recipient yet, such as slot
// 2 before add_glass, so callers must check the result.
_recipient* _recipe_movie::recipient(int index) const {
    return index >= 0 && index < 3 ? recipients_[std::size_t(index)].get() : nullptr;
}

_item_recipient_ui* _recipe_movie::slot_view(int index) const {
    return area_recipients_ ? area_recipients_->slot_view(index) : nullptr;
}

void _recipe_movie::_close_all_menues() {
    if (auto* r = area_recipients_.get()) r->_close_menues();
    if (auto* i = area_ingredients_.get()) i->_close_menues();
}

// Matches on the record's id, not its position in the list, so the order of the catalogue does not
// matter.
element_ptr _recipe_movie::slot_record(int index) const {
    for (const auto& r : elements_._recipients._items)
        if (r && r->_id == index) return r;
    return nullptr;
}

// The order of the build is a dependency chain: the areas must exist before recipients can be
// drawn in them, the tool holder before a tool is shown, and the player before the recipe is
// loaded, since loading starts playback at once.
void _recipe_movie::_init_screen() {
    const double header = _config::_RESPONSIVE_HEADER_HEIGHT();
    auto* backdrop = add<_rectangle>(rectangle_specs{._width = DESIGN_WIDTH,
                                                     ._height = DESIGN_HEIGHT - 50,
                                                     ._start_color = 0x000000,
                                                     ._end_color = 0x000000,
                                                     ._start_alpha = 0.9,
                                                     ._end_alpha = 1,
                                                     ._type = id::GRADIENT});
    backdrop_ = backdrop;
    backdrop->move_to(0, header);
    // The backdrop takes every touch that reaches it.
    backdrop->on(pointer_events::DOWN, this, [](event&) {});

    auto* title = backdrop->add<_textfield>(textfield_specs{._font = QStringLiteral("secondary_font"),
                                                            ._font_size = 25,
                                                            ._min_font_size = 12,
                                                            ._max_font_size = 50,
                                                            ._color = 0xFFFFFF,
                                                            ._label = QString(),
                                                            ._multiline = true,
                                                            ._wordWrap = true,
                                                            ._width = DESIGN_WIDTH,
                                                            ._height = 40});
    title_ = title;
    title->move_to(0, std::floor(5 * screen_height() / 100.0));

    build_areas();

    auto* close = add<_button_regular>(button_specs{._template = id::TEXT_CENTER,
                                                    ._idle = {._bg = blue_button_face(300, 50),
                                                              ._textfield = {._font = QStringLiteral("font_main"),
                                                                             ._font_size = 20,
                                                                             ._color = 0xFFFFFF,
                                                                             ._label = upper(T(CLOSE)),
                                                                             ._width = 300,
                                                                             ._height = 22,
                                                                             ._y_adjust = QStringLiteral("-10%")}}});
    close_ = close;
    close->move_to((screen_width() - close->width()) / 2,
                   screen_height() - std::floor(2 * screen_height() / 100.0) - close->height());
    // The button only announces the wish to close; removing the movie is left to whoever listens.
    close->on(pointer_events::DOWN, this, [this](event&) { dispatch_custom(*this, ON_DESTROY_ME); });

    stage* on = stage_of();
    // A slot missing from the catalogue leaves its recipient null, and the calls below then skip
    // it. With both present each is drawn once, and slot 1 ends up as the current one.
    if (auto r = slot_record(0)) recipients_[0] = make<_tool_mixing_glass>(on, r);
    if (auto r = slot_record(1)) recipients_[1] = make<_tool_blender>(on, r);
    _set_as_actual_recipient(0);
    _set_as_actual_recipient(1);
    _show_actual_tool(nullptr);
    player_ = make<_recipe_movie_player>(*this);
    _load_recipe();
}

void _recipe_movie::build_areas() {
    auto* holder = add<_graphics>();
    tool_holder_ = holder;
    auto* ingredients = add<_area_ingredients_ui>(elements_._ingredients._items, elements_._ingredients._shelf);
    area_ingredients_ = ingredients;
    auto* tools = add<_area_tools_ui>(elements_._tools._tool_belt._items);
    area_tools_ = tools;
    auto* recipients = add<_area_recipients_ui>(elements_._recipients._items);
    area_recipients_ = recipients;
    recipients->_create_glasses_menu(
        _glasses_menu_request{._items = elements_._glasses._items, ._actual_recipient_id = 2});
    // Puts the menu's top at the bottom edge of the screen, so it starts out of view.
    if (auto* menu = recipients->glass_menu()) menu->set_y(screen_height());
    // The copies are shown, never touched: only the movie's own forced openings pick in them.
    for (node* n : std::initializer_list<node*>{holder, ingredients, tools, recipients}) {
        n->set_mouse_enabled(false);
        n->set_mouse_children(false);
    }
    // A forced opening in the ingredient menus sends the glasses menu away.
    ingredients->on(ON_MENU_PICK, this, [this] {
        if (auto* r = area_recipients_.get()) r->_close_menues();
    });
    tools->on(ON_MENU_PICK, this, [this] { _close_all_menues(); });
    ingredients->set_x(ingredients->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::from_L}));
    ingredients->set_y(ingredients->_get_converted_pos({._px = QStringLiteral("18%"), ._bound = id::from_T}));
    tools->set_x(tools->_get_converted_pos({._px = QStringLiteral("0%"), ._bound = id::from_R}));
    tools->set_y(tools->_get_converted_pos({._px = QStringLiteral("18%"), ._bound = id::from_T}));
    recipients->move_to(0, 0);
}

void _recipe_movie::_load_recipe() {
    _recipes_manager manager;
    auto recipe = manager._load_recipe_pblic(recipe_id_);
    if (!recipe) {
        // Nothing to show: go straight to the closing caption.
        script_ = {{._message = T(QStringLiteral("#_DONE"))}};
        player_->_run_recipe_animations(0);
        return;
    }
    loaded_ = true;
    // The recipe is prepared before it is analysed, and the script is stored before the player
    // starts at step 0.
    _recipe_movie_script::prepare(*recipe);
    title_->_text(upper(recipe->_name));
    script_ = _recipe_movie_script::_recipe_animation_analisis(*recipe);
    player_->_run_recipe_animations(0);
}

// Makes the slot current and tells the area so through NEW_ACTUAL_RECIPIENT, unlike redraw_slot,
// which repaints without changing the choice. An empty slot leaves the current one as it was.
void _recipe_movie::_set_as_actual_recipient(int index) {
    _recipient* r = recipient(index);
    if (!r) return;
    actual_ = index;
    if (auto* area = area_recipients_.get()) area->_update_recipient({r, {bar::ALL, bar::NEW_ACTUAL_RECIPIENT}, {}});
}

// Fills slot 2 with a glass of the given type. Returns false, with nothing changed, when the type
// is unknown or the catalogue has no record for the slot. If several glasses share the type, the
// last one is used.
bool _recipe_movie::add_glass(const QString& glass_type) {
    const element_ptr* glass = nullptr;
    for (const auto& g : elements_._glasses._items)
        if (g && g->_type == glass_type) glass = &g;
    auto slot = slot_record(2);
    if (!glass || !slot) return false;
    // The glass gets its own copy of the slot record, so what is set on that copy does not reach
    // the record kept in the catalogue.
    auto record = std::make_shared<_game_element>(*slot);
    record->_id = 2;
    auto made = make<_tool_glass>(stage_of(), record);
    made->set_type(glass_type);
    made->set_capacity((*glass)->_capacity);
    made->set_shaker_pos((*glass)->_shaker_pos);
    recipients_[2] = std::move(made);
    _set_as_actual_recipient(2);
    return true;
}

void _recipe_movie::redraw_slot(int index) {
    if (auto* area = area_recipients_.get())
        if (auto* r = recipient(index)) area->_update_recipient({r, {bar::ALL}, {}});
}

QString _recipe_movie::tool_name() const { return tool_ ? tool_->name() : QString(); }

void _recipe_movie::redraw_tool() {
    if (_tool_view* view = tool_.get()) draw_tool_recipient(*view);
}

// Redraws the recipient inside a close-up and puts it back in place; other tools return early. The
// name decides the cast, so a view's name and its class must agree. GLASS draws slot 2,
// MIXING_GLASS slot 0 and BLENDER slot 1, where the close-up is the one inside the blender.
void _recipe_movie::draw_tool_recipient(_tool_view& view) {
    const QString name = view.name();
    _item_recipient_ui* close_up = nullptr;
    _recipient* drawn = nullptr;
    if (name == id::GLASS || name == bar::MIXING_GLASS) {
        close_up = static_cast<_item_recipient_ui*>(&view);
        // The recipe's name stays readable above the close-up's buttons.
        if (auto* t = title_.get()) close_up->_keep_buttons_below(t->bounds_in(nullptr).bottom());
        drawn = recipient(name == id::GLASS ? 2 : 0);
    } else if (name == bar::BLENDER) {
        close_up = static_cast<_blender_ui*>(&view)->_blender();
        drawn = recipient(1);
    }
    if (!close_up) return;
    if (drawn) close_up->_update({drawn, {bar::ALL}, {}});
    // Done after the update, because the new content can change the picture's size and so the
    // point it is centred on.
    if (auto* picture = close_up->btn_recipient()) picture->_update_reg_point({.x = true, .y = true});
    // Stood on its line again: a redraw lays the close-up out by all it shows, accessories included.
    place_current_tool(view, name);
}

void _recipe_movie::onShowTool(const _animation_step& entry) {
    const QString item = entry._item.value_or(QString());
    // A step not shown as a tool only changes the current slot. The shaker tin and the strainer
    // leave it alone, as they go on a recipient already in use; every other item selects slot 2.
    if (!entry._asTool) {
        if (item == bar::MIXING_GLASS)
            _set_as_actual_recipient(0);
        else if (item == bar::BLENDER)
            _set_as_actual_recipient(1);
        else if (item != bar::SHAKER_TIN && item != bar::STRAINER)
            _set_as_actual_recipient(2);
        return;
    }
    _close_all_menues();
    const auto& ingredients = elements_._ingredients._items;
    const auto& belt = elements_._tools._tool_belt._items;
    const auto& slots = elements_._recipients._items;
    element_ptr record;
    // Ingredients are searched first, by content, then the tool belt and the slots, by type. The
    // first list with a match wins, but each list is read backwards, so of two equal entries in
    // one list the later is taken.
    for (const auto& list : {std::pair{&ingredients, true}, std::pair{&belt, false}, std::pair{&slots, false}}) {
        for (auto it = list.first->rbegin(); it != list.first->rend() && !record; ++it)
            if (*it && (list.second ? (*it)->_content : (*it)->_type) == item) record = *it;
        if (record) break;
    }
    if (!record) return;
    // Swaps the piece's record for that of the current slot: with actual_ at 1, the blender is
    // shown. If no slot record matches, the piece's own record is kept.
    if (record->_type == bar::UNIT) {
        // A piece is shown going into the current recipient: show that recipient.
        for (const auto& s : slots)
            if (s && s->_id == actual_) record = s;
    }
    _show_actual_tool(record);
}

// Only tools that pour or drop something in are cleared after use, by showing the empty tool.
// Close-ups of recipients stay, so their new contents remain in view.
void _recipe_movie::put_away_poured_tool() {
    const QString name = tool_name();
    if (name == bar::BOTTLE || name == bar::SODA_GUN || name == id::ICE) _show_actual_tool(nullptr);
}

void _recipe_movie::_remove_actual_tool() {
    if (auto* t = tool_.get()) t->destroy();
}

void _recipe_movie::_show_actual_tool(const element_ptr& record) {
    _remove_actual_tool();
    const QString type = record ? record->_type : QString();
    // An empty, unknown or undemonstrated type gets a dummy view, so there is always a view to
    // hold and name.
    const tool_kind* kind = tool_kind_of(type);
    own<_tool_view> view = kind && kind->_demonstrated ? kind->_make_view({._properties = record})
                                                       : own<_tool_view>(make<_dummy_tool_ui>());
    view->set_name(type);
    _tool_view* shown = view.get();
    tool_holder_->add_child(std::move(view));
    tool_ = shown;
    // Needs the name set above to recognise a close-up. It also places the close-up, which is why
    // the drop-in animation comes after it.
    draw_tool_recipient(*shown);
    if (auto* close_up = dynamic_cast<_item_recipient_ui*>(shown)) close_up->_init_animation({id::GLASS});
    // Recipients were already placed by draw_tool_recipient, and an empty tool has nothing to
    // place.
    if (type.isEmpty() || (kind && kind->is_recipient())) return;
    if (kind && kind->_demonstrated && !kind->_waits_for_picture && kind->_placement._anchor != tool_anchor::none) {
        place_current_tool(*shown, type);
        return;
    }
    // A bottle or a bar tool is placed when its picture is in; until then it shows nothing at all.
    shown->set_visible(false);
    // The view is captured as a handle because it may be replaced before its picture arrives. Once
    // visible it ignores further pictures, so it is placed only once.
    shown->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, [this, view = handle<_tool_view>(shown), type](event&) {
        _tool_view* v = view.get();
        if (!v || v->visible()) return;
        place_current_tool(*v, type);
        v->set_visible(true);
    });
}

// Carries out one pouring step. ALL moves everything from one recipient to another, for instance
// from slot 0 into slot 2; any other item adds a single content built from the recipe step. An
// entry without a step record is ignored, even for ALL.
void _recipe_movie::add_content(const _animation_step& entry) {
    const int to = index_of(entry._recipient.value_or(QString()));
    _recipient* target = recipient(to);
    if (!target || !entry._step) return;
    content_list moved;
    if (entry._item == bar::ALL) {
        _recipient* source = recipient(index_of(entry._from.value_or(QString())));
        // Pouring a recipient into itself is refused, as it would only empty and refill the same
        // one.
        if (!source || source == target) return;
        // The contents are copied before the source is emptied, so the target receives items
        // independent of those being cleared. The recount then brings the source's totals in line
        // with its empty list.
        for (const auto& c : source->_content_list()) moved.push_back(_contents_item::copy_of(*c));
        source->clean();
        source->recount();
    } else {
        const _recipe_step& s = *entry._step;
        auto c = _contents_item::make();
        // A step that names no action counts as a plain ADD.
        c->_action(s._action.isEmpty() ? bar::ADD : s._action);
        c->_action_counter(s._action_counter);
        c->_action_time(s._action_time);
        c->_idx(s._idx);
        c->_item(s._item);
        c->_modified_by() = s._modifiers;
        c->_priority(s._priority);
        moved.push_back(c);
    }
    target->add_content(moved);
    // The target becomes current and is redrawn in its area first; then the large view is redrawn
    // too, in case it shows a recipient that has just changed.
    _set_as_actual_recipient(to);
    redraw_tool();
}

void _recipe_movie::on_destroy() {
    // Playback and tweens stop before anything is taken down, so that no later step or animation
    // frame works on recipients or views already destroyed.
    if (player_) {
        player_->clear();
        player_->silence();
    }
    tween::kill_of(this);
    _remove_actual_tool();
    for (auto& r : recipients_)
        if (r) r->destroy();
    if (auto* c = close_.get()) c->off_owner(this);
    if (auto* b = backdrop_.get()) b->off_owner(this);
    for (node* area : std::initializer_list<node*>{area_ingredients_.get(), area_tools_.get(), area_recipients_.get()})
        if (area) {
            // Listeners come off before each area is destroyed, so closing menus cannot call back
            // into the movie. The base class clean-up runs last, once the movie's own parts are
            // gone.
            area->off_owner(this);
            area->destroy();
        }
    _graphics::on_destroy();
}

}  // namespace korvel
