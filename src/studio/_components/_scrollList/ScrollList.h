#pragma once
// The touch list: one row per entry of its data, stacked from the top inside
// a clipped view over a dim panel, scrolled by dragging with the shared
// drag-and-throw scheme, and passing up whatever its rows report. The rows
// are built from the row class its options name, or are default rows.
//
// Only the rows that show inside the view are visible and placed; the others
// are hidden as the list scrolls, so a list of thousands of rows paints only a
// view's worth of them. Lists whose row class asks for it (the lobby's users,
// the recipe book's recipes) go further: they hold a row only while it is in
// view or a few rows from it, and build it again when it comes back, from its
// entry and the state it reported when it went (_data()). So however many
// players arrive or recipes are stored, the display tree under such a list
// keeps a view's worth of rows, and the frame's walks over it do not grow
// with the list. In a lobby list adding, finding and removing a row costs a
// logarithm of the rows: a room of thousands fills as fast as one of ten.
// The rows' places follow additions and removals on the next frame.
//
// Screens use it through the list wrapper _scroll_list.

#include "runtime/input/input_events.h"
#include "studio/_components/_scrollList/ScrollListItem.h"
#include "studio/_components/_scrollList/_drag_throw.h"
#include "studio/_components/_scrollList/_row_sequence.h"
#include "studio/_components/_scrollList/_scroll_list_row.h"
#include "studio/_customEvent.h"
#include "studio/_graphics.h"
#include "studio/_vocabulary_lists.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class shape;
class tween;

struct scroll_list_specs {
    // The view, design units, converted non-proportionally.
    double _width = 480, _height = 200;
    std::vector<_list_row_data> _data{};
    bool _enabled = true;
    row_template _item_template{};
    QString _item_mode = id::NONE;
    // id::MIXTO: moves and the release are caught anywhere on the stage;
    // otherwise moves only over the list.
    QString _catch_action = id::NONE;
    double _row_height = 50;
    list_row_text _textfield{};
    list_row_bg _bg{};
};

// find_item()'s answer: the row and its position.
struct found_row {
    int _idx = 0;
    node* _item = nullptr;
};

class ScrollList : public _graphics {
public:
    explicit ScrollList(scroll_list_specs specs = {});

    // The rows, in data order (additions at their place, removals gone). A list
    // that holds every row builds any not built yet, so it costs the whole
    // list; a list that holds rows near the view gives those it holds.
    std::vector<node*> item_list();
    // Every entry in order, as its row reports it while held (costs the whole
    // list: for tools and tests).
    std::vector<_list_row_data> entries() const;
    bool _enabled() const { return enabled_; }
    // False ends a drag at once, without a throw, and leaves the rows where they are.
    void _enabled(bool on);
    int _items_count() const { return rows_.size(); }
    // Rows built so far (a list that holds rows near the view builds them as
    // they show, and again as they come back).
    int built_rows() const { return built_rows_; }
    node* row_holder() const { return holder_; }
    // The dim panel behind the rows: the view, where a finger scrolls the list.
    node* view_panel() const;

    // Lobby user lists: inserts the entry at `idx` (0 on top); its row is built
    // when it shows.
    void add_item_to_list(const _list_row_data& data, int idx);
    // Lobby user lists: the last row from the top whose label is `user_name`.
    // A row away from the view is built for the caller and let go again when
    // the list next places its rows or another row away from the view is asked for.
    std::optional<found_row> find_item(const QString& user_name);
    // The row at that position, built if the list does not hold it, as
    // find_item() builds it.
    node* row_at(int position);
    void remove_item_from_list(const QString& user_name);
    // Takes the row at that position off the list and re-stacks.
    void removeListItem(int index);

    // The rows that show now, [first, last).
    std::pair<int, int> shown_rows() const { return {first_shown_, last_shown_}; }

    // Rows beyond each end of the view that a list holding rows near the view
    // keeps, so that a small scroll back and forth does not rebuild them.
    static constexpr int kept_beyond_view = 2;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    // One entry of the data and its row, once built.
    struct entry {
        _list_row_data data{};
        node* row = nullptr;
    };
    using entry_key = row_sequence<entry>::key;

    bool lobby_rows() const { return specs_._item_template.name == lobby_user_row_name; }
    bool rows_near_view() const { return specs_._item_template.held_near_view; }
    own<node> build_row(int position, const _list_row_data& data);
    // The row of an entry, built and added hidden when it has none yet.
    node* row_of(entry_key k);
    // Lobby lists: the position of the last entry from the top with that label.
    std::optional<int> position_of(const QString& user_name) const;
    // The entry as its row reports it while held, else as it was kept.
    const _list_row_data& current(const entry& e) const;
    // Lists that hold rows near the view: lets go of every held row more than
    // kept_beyond_view rows from the rows shown, but `keep`; each entry keeps
    // what its row reports.
    void release_rows_away_from_view(std::optional<entry_key> keep = std::nullopt);
    // Takes the row off the holder and destroys it; the entry stays.
    void drop_row(entry_key k);
    entry_key add_entry(int position, const _list_row_data& data);
    // The height of one row (all rows of a list are equally high); 0 without rows.
    double row_height();
    // The height of all rows together, built or not.
    double content_height();
    // After rows were added or removed: places the view afresh on the next
    // frame and settles the list back to the top.
    void restack();
    void place_after_change();
    void on_press(pointer_event& e);
    void on_move(pointer_event& e);
    void on_release(pointer_event& e);
    void on_wheel(pointer_event& e);
    void stop_listening();
    double pointer_y() const;
    void moved();
    void show_rows_in_view();

    scroll_list_specs specs_;
    bool built_ = false;
    bool enabled_ = true;
    bool dragging_ = false;
    double view_w_ = 0, view_h_ = 0;
    shape* panel_ = nullptr;
    node* holder_ = nullptr;
    shape* mask_ = nullptr;
    row_sequence<entry> rows_;
    // Lobby rows by label, for finding them by user name.
    std::map<QString, std::vector<entry_key>> by_label_;
    std::vector<node*> shown_;         // the rows visible now
    std::vector<entry_key> held_;      // rows near the view: the entries whose rows are built
    std::shared_ptr<tween> settling_;  // back to the top after a change
    std::shared_ptr<link> restack_due_;
    drag_axis y_axis_;
    double row_h_ = 0;
    int built_rows_ = 0;
    int first_shown_ = 0, last_shown_ = 0;
};

}  // namespace korvel
