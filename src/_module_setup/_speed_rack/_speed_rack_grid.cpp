#include "_module_setup/_speed_rack/_speed_rack_grid.h"

#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "studio/_components/_textfield.h"

namespace korvel {
namespace {

struct grid_look {
    double cell_w = 96, title_h = 18, slot_h = 120;
    rgb background = 0x081416, line = 0xD9A441;
    double title_size = 14;
};
constexpr grid_look look{};

double s_min() {
    return std::min(_graphics::screen_width() / _graphics::DESIGN_WIDTH,
                    _graphics::screen_height() / _graphics::DESIGN_HEIGHT);
}
double sx() { return _graphics::screen_width() / _graphics::DESIGN_WIDTH; }

}  // namespace

_speed_rack_grid::_speed_rack_grid(const _game_elements_catalogue& catalogue) : catalogue_(catalogue) {
    set_name(QStringLiteral("_speed_rack_grid"));
}

_rack_slot_specs _speed_rack_grid::specs_for(int slot_index, int ingredient_id, const element_list& items) {
    _rack_slot_specs s{._id = slot_index, ._content_id = ingredient_id};
    for (const element_ptr& e : items)
        if (e && e->_id == ingredient_id) {
            s._content = e->_content;
            s._content_type = e->_type;
            s._label = e->_label;
            break;
        }
    return s;
}

void _speed_rack_grid::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

point _speed_rack_grid::cell_origin(int cell) const {
    const double step_x = look.cell_w * sx();
    const double step_y = (look.title_h + look.slot_h) * s_min();
    return {(cell % columns) * step_x, (cell < columns ? 0 : 1) * step_y};
}

void _speed_rack_grid::build() {
    const double w = look.cell_w * columns * sx();
    const double row_h = (look.title_h + look.slot_h) * s_min();
    auto* bg = add<shape>();
    bg->fill(look.background, 0.75);
    bg->draw_rect(0, 0, w, 2 * row_h);

    auto* lines = add<shape>();
    lines->fill(look.line, 0.4);
    const double t = std::max(1.0, s_min());
    for (int c = 1; c < columns; ++c) lines->draw_rect(c * look.cell_w * sx(), 0, t, 2 * row_h);
    lines->draw_rect(0, row_h, w, t);

    for (int cell = 0; cell < per_level; ++cell) {
        const point at = cell_origin(cell);
        auto* title = add<_textfield>(textfield_patch{._font = QStringLiteral("font_main"),
                                                      ._font_size = look.title_size,
                                                      ._color = 0xF2C46B,
                                                      ._align = text_align::center,
                                                      ._label = QString::number(cell + 1),
                                                      ._width = look.cell_w - 8,
                                                      ._height = look.title_h});
        title->move_to(at.x + look.cell_w * sx() / 2 - title->width() / 2, at.y);
        auto* underline = add<shape>();
        underline->fill(look.line, 0.8);
        underline->draw_rect(0, 0, 16 * s_min(), t);
        underline->move_to(at.x + look.cell_w * sx() / 2 - 8 * s_min(), at.y + (look.title_h - 2) * s_min());
    }

    const auto found = catalogue_._ingredients._shelf.find(QStringLiteral("_speed_rack"));
    std::vector<int> ids;
    if (found != catalogue_._ingredients._shelf.end()) {
        const auto rack = found->second.find(QStringLiteral("_speed_rack"));
        if (rack != found->second.end()) ids = rack->second._item_ids;
    }
    for (int s = 0; s < slots; ++s) {
        const int ingredient = s < int(ids.size()) ? ids[std::size_t(s)] : 0;
        make_slot(specs_for(s, ingredient, catalogue_._ingredients._items));
    }
    _show_levels(1);
    select(0);
}

_speed_rack_btn* _speed_rack_grid::make_slot(_rack_slot_specs specs) {
    const int index = specs._id;
    auto* b = add<_speed_rack_btn>(std::move(specs));
    const point at = cell_origin(index % per_level);
    b->move_to(at.x + (look.cell_w * sx() - look.cell_w * s_min()) / 2, at.y + look.title_h * s_min());
    b->set_visible((index < per_level) == (level_ == 1));
    b->on(pointer_events::DOWN, this, &_speed_rack_grid::on_slot_press);
    buttons_[std::size_t(index)] = b;
    return b;
}

void _speed_rack_grid::on_slot_press(event& e) {
    for (int s = 0; s < slots; ++s) {
        const node* b = buttons_[std::size_t(s)].get();
        for (auto* at = dynamic_cast<node*>(e.target()); b && at; at = at->parent())
            if (at == b) {
                select(s);
                return;
            }
    }
}

void _speed_rack_grid::select(int index) {
    selected_ = index;
    for (int s = 0; s < slots; ++s)
        if (auto* b = buttons_[std::size_t(s)].get()) b->_rollover(s == index);
}

void _speed_rack_grid::_show_levels(int level) {
    if (level != 1 && level != 2) return;
    level_ = level;
    for (int s = 0; s < slots; ++s)
        if (auto* b = buttons_[std::size_t(s)].get()) b->set_visible((s < per_level) == (level == 1));
}

void _speed_rack_grid::_replace_button(_rack_slot_specs specs) {
    specs._id = selected_;
    if (auto* old = buttons_[std::size_t(selected_)].get()) {
        old->off(pointer_events::DOWN, this, &_speed_rack_grid::on_slot_press);
        old->destroy();
    }
    make_slot(std::move(specs))->_rollover(true);
}

std::array<_rack_position, _speed_rack_grid::slots> _speed_rack_grid::_get_id_content_list() const {
    std::array<_rack_position, slots> list{};
    for (int s = 0; s < slots; ++s) {
        const auto* b = buttons_[std::size_t(s)].get();
        list[std::size_t(s)] = {._id = s + 1, ._content_id = b ? b->btn_specs()._content_id : 0};
    }
    return list;
}

void _speed_rack_grid::on_destroy() {
    for (auto& h : buttons_)
        if (auto* b = h.get()) b->off(pointer_events::DOWN, this, &_speed_rack_grid::on_slot_press);
    _graphics::on_destroy();
}

}  // namespace korvel
