#pragma once
// The list wrapper through which every screen uses a touch list: it holds one
// ScrollList, builds it when the wrapper is put on the stage, forwards the
// list's operations and raises the rows' clicks on itself. Clicks that rows
// raise while the list is first built do not reach the screen, which already
// knows those rows' state; rows built later, as they scroll into view, show
// their entry's state without raising a click.

#include "studio/_components/_scrollList/ScrollList.h"
#include "studio/_graphics.h"

namespace korvel {

class _scroll_list : public _graphics {
public:
    explicit _scroll_list(scroll_list_specs specs = {});

    bool _enabled() const { return list_ ? list_->_enabled() : false; }
    void _enabled(bool on) {
        if (list_) list_->_enabled(on);
    }
    // The converted height of the view; 0 before the wrapper is on the stage.
    int _height() const { return list_ ? _list_size_h : 0; }
    int _items_count() const { return list_ ? list_->_items_count() : 0; }
    ScrollList* mc_scroll_list() const { return list_.get(); }

    void add_item_to_list(const _list_row_data& data, int idx) {
        if (list_) list_->add_item_to_list(data, idx);
    }
    void remove_item_from_list(const QString& user_name) {
        if (list_) list_->remove_item_from_list(user_name);
    }
    std::optional<found_row> find_item(const QString& user_name) const {
        return list_ ? list_->find_item(user_name) : std::nullopt;
    }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    scroll_list_specs specs_;
    handle<ScrollList> list_;
    int _list_size_w = 0, _list_size_h = 0;
};

}  // namespace korvel
