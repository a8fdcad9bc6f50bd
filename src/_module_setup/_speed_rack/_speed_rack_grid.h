#pragma once
// The twenty slots of the speed rack, ten at a time: a grid of five columns
// and two rows, each cell numbered 1 to 10, showing level 1 (positions 1 to
// 10) or level 2 (11 to 20). One slot is selected; a candidate bottle
// replaces the selected slot, even while its level is hidden.

#include "_module_game/_ai/_module_game_elements.h"
#include "_module_setup/_speed_rack/_speed_rack_btn.h"

#include <array>

namespace korvel {

// One stored position of the rack.
struct _rack_position {
    int _id = 0;  // position 1 to 20
    int _content_id = 0;
    friend bool operator==(const _rack_position&, const _rack_position&) = default;
};

class _speed_rack_grid : public _graphics {
public:
    static constexpr int slots = 20, per_level = 10, columns = 5;

    explicit _speed_rack_grid(const _game_elements_catalogue& catalogue);

    // Level 1 shows slots 0 to 9, level 2 slots 10 to 19; any other level changes nothing.
    void _show_levels(int level);
    // Puts a slot made from the specs in place of the selected one.
    void _replace_button(_rack_slot_specs specs);
    std::array<_rack_position, slots> _get_id_content_list() const;

    int _current_selected_btn() const { return selected_; }
    _speed_rack_btn* slot(int index) const { return buttons_.at(std::size_t(index)).get(); }
    int shown_level() const { return level_; }
    // The look of a slot for a catalogue record (or an empty slot for an id without one).
    static _rack_slot_specs specs_for(int slot_index, int ingredient_id, const element_list& items);

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    _speed_rack_btn* make_slot(_rack_slot_specs specs);
    void on_slot_press(event& e);
    void select(int index);
    point cell_origin(int cell) const;

    _game_elements_catalogue catalogue_;
    std::array<handle<_speed_rack_btn>, slots> buttons_{};
    int selected_ = 0;
    int level_ = 1;
    bool built_ = false;
};

}  // namespace korvel
