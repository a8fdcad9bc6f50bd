#include "_module_game/_ai/_module_game_elements.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_tool_kinds.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "studio/_db_manager.h"
#include "studio/_util_functions.h"

#include <array>

namespace korvel {
namespace {

struct shelf_place {
    const char* group;
    const char* shelf;
    int id;
};
constexpr std::array<shelf_place, 11> shelf_places{{
    {"_liquors", "_call", 1},
    {"_liquors", "_pullout", 2},
    {"_liquors", "_schnapps_one", 3},
    {"_liquors", "_schnapps_two", 4},
    {"_liquors", "_wine", 5},
    {"_juices", "_juices", 6},
    {"_juices", "_diary", 7},
    {"_juices", "_mixers", 8},
    {"_pantry", "_pantry", 10},
    {"_garnish", "_garnish", 13},
    {"_speed_rack", "_speed_rack", 20},
}};

constexpr double mixing_glass_capacity = 16 * _util_functions::MS_PER_OUNCE;
constexpr double blender_capacity = 32 * _util_functions::MS_PER_OUNCE;

element_ptr slot(int id, const QString& type, const QString& label, double capacity) {
    auto e = std::make_shared<_game_element>();
    e->_id = id;
    e->_family = bar::RECIPIENT;
    e->_type = type;
    e->_label = label;
    e->_capacity = capacity;
    return e;
}

}  // namespace

_module_game_elements::_module_game_elements() {
    auto& setup = _main_setup::getInstance();
    load_ingredients(setup._language());
    build_tool_belt();
    build_recipients(setup._game_mode());
    load_glasses(setup._language());
    load_shelves();
}

void _module_game_elements::load_ingredients(int language) {
    const auto rows = _db_manager::getInstance().take(
        "SELECT _ingredients._id, _family, _type, _content, _icon, _color, _density, _label FROM _ingredients "
        "JOIN _ingredients_label ON _ingredients._id = _ingredients_label._id_ingredient "
        "WHERE _ingredients_label._language = ?",
        {language});
    for (const auto& r : rows) {
        auto e = std::make_shared<_game_element>();
        e->_id = int(r["_id"].to_int());
        e->_family = r["_family"].to_text();
        e->_type = r["_type"].to_text();
        e->_content = r["_content"].to_text();
        e->_icon = r["_icon"].to_text();
        e->_color = r["_color"].to_text();
        e->_density = r["_density"].to_double();
        e->_label = r["_label"].to_text();
        catalogue_._ingredients._items.push_back(std::move(e));
    }
}

void _module_game_elements::load_glasses(int language) {
    const auto rows = _db_manager::getInstance().take(
        "SELECT _glasses._id, _family, _type, _capacity, _shaker_pos, _label FROM _glasses "
        "JOIN _glasses_label ON _glasses._id = _glasses_label._id_glass WHERE _glasses_label._language = ?",
        {language});
    for (const auto& r : rows) {
        auto e = std::make_shared<_game_element>();
        e->_id = int(r["_id"].to_int());
        e->_family = r["_family"].to_text();
        e->_type = r["_type"].to_text();
        e->_capacity = _util_functions::convert_to_time(r["_capacity"].to_text(), id::LIQUID);
        e->_shaker_pos = r["_shaker_pos"].to_text();
        e->_label = r["_label"].to_text();
        catalogue_._glasses._items.push_back(std::move(e));
    }
}

void _module_game_elements::load_shelves() {
    for (const auto& place : shelf_places) {
        shelf_record shelf;
        const auto rows = _db_manager::getInstance().take(
            "SELECT _id_ingredient FROM _ingredients_shelf_pos WHERE _id_shelf = ? ORDER BY _pos", {place.id});
        for (const auto& r : rows) shelf._item_ids.push_back(int(r[0].to_int()));
        catalogue_._ingredients._shelf[place.group][place.shelf] = std::move(shelf);
    }
}

void _module_game_elements::build_tool_belt() {
    for (const tool_kind* kind : tool_belt()) {
        auto e = std::make_shared<_game_element>();
        e->_id = kind->_belt->_at;
        e->_family = bar::TOOL;
        e->_type = kind->_type;
        e->_label = QString::fromLatin1(kind->_belt->_label);
        e->_icon = QString::fromLatin1(kind->_belt->_icon);
        catalogue_._tools._tool_belt._items.push_back(std::move(e));
    }
}

void _module_game_elements::build_recipients(const QString& mode) {
    auto& slots = catalogue_._recipients._items;
    slots.push_back(slot(0, bar::MIXING_GLASS, "Mixing Glass", mixing_glass_capacity));
    slots.push_back(slot(1, bar::BLENDER, "Blender", blender_capacity));
    if (mode == id::RECIPE_MANAGER) {
        slots.push_back(slot(2, id::GLASS, "DHP_2", 0));
        return;
    }
    slots.push_back(slot(2, id::GLASS, "DHP_1", 0));
    slots.push_back(slot(3, id::GLASS, "DHP_2", 0));
    slots.push_back(slot(4, id::GLASS, "DHP_3", 0));
}

}  // namespace korvel
