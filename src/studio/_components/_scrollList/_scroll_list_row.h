#pragma once
// What a touch list holds: one entry of its data per row (_list_row_data),
// and the contract of a row class that the list builds (_scroll_list_row).
// Screens name their row class by a row_template; the list's own default row
// serves every list that names none.

#include "studio/_components/_scrollList/ScrollListItem.h"
#include "studio/_graphics.h"

#include <QString>
#include <QVariant>
#include <any>
#include <functional>
#include <memory>

namespace korvel {

// One entry of a touch list's data.
struct _list_row_data {
    // The row's rank or id, shown or used by the row; the list writes a recipe
    // row's position here before it builds the row.
    int _idx = 0;
    // The shown name; the key that find_item() matches.
    QString _label{};
    // A record of the row's own.
    std::shared_ptr<std::any> _params{};
    // Keys of particular rows: the room rank of a lobby user; the id and the
    // ticked flag of a recipe; the code of a country.
    int _ranking = 0;
    QVariant _id{};
    bool _selected = false;
    // False while a lobby row waits for the answer to its challenge or its
    // acceptance; a list that lets the row go keeps it for its return.
    bool _enabled = true;
};

// A row of an application class. It builds its look when it is added to the
// stage, so its height is known once the list has added it; all rows of one
// list are equally high; it raises "onClick" with a record of its own, under
// the key its row_template names, which the list passes up unchanged;
// destroy() removes its listeners and children. _data() holds whatever state
// the row must find again when a list that let it go builds it anew.
class _scroll_list_row : public _graphics {
public:
    virtual const _list_row_data& _data() const = 0;
};

// What a list hands to the rows it builds.
struct row_build {
    _list_row_data _data{};
    QString _item_mode{};
};

// A row class by name. Lists of lobby user rows can add, find and remove rows
// by user name; recipe rows get their position written into their entry.
struct row_template {
    QString name = QStringLiteral("#_NONE");
    std::function<own<_scroll_list_row>(const row_build&)> make{};
    // True: the list holds a row of this class only while it is in view or
    // near it, and builds it again from its _data() when it comes back, so
    // that a list of thousands keeps a view's worth of rows on the stage.
    bool held_near_view = false;
    // Passes a row's click, under its row class's own key, up to the list.
    relay_fn relay_click = relay_of(ON_LIST_ITEM_CLICK);
};

inline const QString lobby_user_row_name = QStringLiteral("_module_lobby_user_item");
inline const QString recipe_book_row_name = QStringLiteral("_module_recipe_book_item");

}  // namespace korvel
