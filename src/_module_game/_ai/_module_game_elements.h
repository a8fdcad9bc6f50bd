#pragma once
// The element catalogue: everything the player can pick or fill at the bar.
// The ingredients with their labels and shelves, the glasses, the five items
// of the tool belt and the recipient slots of the mode (mixing glass, blender
// and the glass slots), read from the database in the active language when
// the catalogue is made. Menus, tools and recipients pass its records around;
// the records are shared, so a view may add its skin to one.

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace korvel {

class stage;

// One record of the catalogue: an ingredient, a glass, a tool-belt item or a
// recipient slot. Fields that a kind does not have keep their defaults.
struct _game_element {
    int _id = 0;
    QString _family;
    QString _type;
    QString _content;
    QString _label;
    QString _icon;
    QString _color;
    double _density = 0;
    double _capacity = 0;           // pour milliseconds (glasses and slots)
    QString _shaker_pos;            // glasses: where a shaker tin sits, "" for none
    QString _skin;                  // set by the view
    class stage* _stage = nullptr;  // set by the tools manager for the tools that need it
};
using element_ptr = std::shared_ptr<_game_element>;
using element_list = std::vector<element_ptr>;

struct shelf_record {
    std::vector<int> _item_ids;
};

struct _game_elements_catalogue {
    struct {
        element_list _items;
        // group ("_liquors", "_juices", "_pantry", "_garnish", "_speed_rack") -> shelf name -> shelf
        std::map<QString, std::map<QString, shelf_record>> _shelf;
    } _ingredients;
    struct {
        struct {
            element_list _items;
        } _tool_belt;
    } _tools;
    struct {
        element_list _items;
    } _glasses;
    struct {
        element_list _items;
    } _recipients;
};

class _module_game_elements {
public:
    // Builds the catalogue from the database in the active language, for the
    // game mode of the settings.
    _module_game_elements();

    const _game_elements_catalogue& _game_elements() const { return catalogue_; }
    _game_elements_catalogue& _game_elements() { return catalogue_; }

private:
    void load_ingredients(int language);
    void load_glasses(int language);
    void load_shelves();
    void build_tool_belt();
    void build_recipients(const QString& mode);

    _game_elements_catalogue catalogue_;
};

}  // namespace korvel
