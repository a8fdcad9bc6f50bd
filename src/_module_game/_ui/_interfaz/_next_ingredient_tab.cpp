#include "_module_game/_ui/_interfaz/_next_ingredient_tab.h"

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/clip.h"
#include "runtime/motion/tween.h"
#include "runtime/storage/key_value_store.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_label_regular.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

#include <cmath>
#include <exception>

namespace korvel {
namespace {

const QString steps_sql = QStringLiteral(
    "SELECT _ingredients._content AS _content, _actions._action AS _action, _recipes_steps._action_time AS "
    "_action_time, _recipes_steps._action_counter AS _action_counter, _recipes_steps._modified_by AS _modified_by, "
    "_recipes_steps._priority AS _priority FROM _recipes_steps "
    "LEFT OUTER JOIN _ingredients ON _recipes_steps._id_ingredient = _ingredients._id "
    "LEFT OUTER JOIN _actions ON _recipes_steps._id_action = _actions._id "
    "WHERE _recipes_steps._id_recipe = ?");

const QString ingredient_sql = QStringLiteral(
    "SELECT * FROM _ingredients JOIN _ingredients_label ON _ingredients._id = _ingredients_label._id_ingredient "
    "WHERE _ingredients._content = ? AND _ingredients_label._language = ?");

// A button of the tab: a flat box with an upper-case caption.
button_specs tab_button(double w, std::vector<double> radius, rgb fill, double line, rgb line_color, rgb text,
                        double max_size, const QString& caption) {
    return {._template = id::TEXT_CENTER,
            ._idle = {._bg = {._width = w,
                              ._height = 50,
                              ._line_stroke = line,
                              ._line_color = line_color,
                              ._line_alpha = line > 0 ? 1.0 : 0.0,
                              ._start_color = fill,
                              ._radius = std::move(radius)},
                      ._textfield = {._font = QStringLiteral("font_main"),
                                     ._font_size = 20,
                                     ._min_font_size = 14,
                                     ._max_font_size = max_size,
                                     ._color = text,
                                     ._align = text_align::center,
                                     ._leading = 0,
                                     ._label = caption,
                                     ._autosize = auto_size::left,
                                     ._width = 70,
                                     ._height = 22}}};
}

QString text_of(const sql_row& row, const char* column) {
    return row.has(QLatin1String(column)) ? row[QLatin1String(column)].to_text() : QString();
}

}  // namespace

_next_ingredient_tab::_next_ingredient_tab(_hint_recipients recipients)
    : recipients_(std::move(recipients)), status_(hud::CLOSE) {}

void _next_ingredient_tab::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _next_ingredient_tab::build() {
    auto* sliding = add<node>();
    sliding_ = sliding;
    open_ = sliding->add<_button_regular>(
        tab_button(80, {10, 0, 10, 0}, 0xFF9900, 0, 0x000000, 0x000000, 70, OPEN_CAPTION));
    lines_ = sliding->add<clip>(QStringLiteral("mc_next_ing_lines"));
    lines_->set_mouse_enabled(false);
    {
        const point f = scale_factors(false);
        lines_->set_scale(std::min(f.x, f.y));
    }
    label_ = sliding->add<_label_regular>(
        label_specs{._template = id::TEXT_CENTER,
                    ._bg = {._width = 150,
                            ._height = 50,
                            ._line_stroke = 0,
                            ._start_color = 0x333333,
                            ._radius = std::vector<double>{0, 0, 0, 0}},
                    ._textfield = {._font = QStringLiteral("fractions_font"),
                                   ._font_size = 12,
                                   ._max_font_size = 36,
                                   ._color = 0xFFFFFF,
                                   ._align = text_align::right,
                                   ._leading = 0,
                                   ._label = upper(_language::_get_text(hud_text::NEXT_INGREDIENT_HELP)),
                                   ._autosize = auto_size::left,
                                   ._multiline = true,
                                   ._wordWrap = true,
                                   ._width = 130,
                                   ._height = 22}});
    yes_ = sliding->add<_button_regular>(
        tab_button(70, {0, 0, 0, 0}, 0x3399CC, 1, 0x28799F, 0xFFFFFF, 40, upper(_language::_get_text(hud_text::YES))));
    no_ = sliding->add<_button_regular>(
        tab_button(70, {0, 0, 0, 0}, 0x3399CC, 1, 0x28799F, 0xFFFFFF, 40, upper(_language::_get_text(hud_text::NO))));

    const double w = screen_width();
    open_->move_to(w - open_->width(), 0);
    const rect lb = lines_->bounds_in(sliding);
    lines_->move_to(lines_->x() + open_->x() + std::floor(2 * w / 100) - lb.x,
                    lines_->y() + open_->height() / 2 - (lb.y + lb.height / 2));
    // The lines lie over the middle of the open button: its caption stands in the free part to their right.
    if (auto* caption = open_->idle_label() ? open_->idle_label()->_mc_label() : nullptr) {
        const rect cb = caption->bounds_in(open_.get());
        const double free_left = lines_->bounds_in(open_.get()).x + lines_->bounds_in(open_.get()).width;
        const double free_mid = (free_left + open_->width()) / 2;
        caption->set_x(caption->x() + free_mid - (cb.x + cb.width / 2));
    }
    label_->move_to(open_->x() + open_->width(), 0);
    yes_->move_to(label_->x() + label_->width(), 0);
    no_->move_to(yes_->x() + yes_->width(), 0);

    open_->on(ON_CLICK, this, &_next_ingredient_tab::toggle);
    no_->on(ON_CLICK, this, &_next_ingredient_tab::toggle);
    yes_->on(ON_CLICK, this, &_next_ingredient_tab::yes);
}

double _next_ingredient_tab::open_x() const { return no_ ? screen_width() - (no_->x() + no_->width()) : 0; }
double _next_ingredient_tab::help_x() const { return label_ ? screen_width() - (label_->x() + label_->width()) : 0; }

QString _next_ingredient_tab::label_text() const { return label_ ? label_->_text() : QString(); }

void _next_ingredient_tab::slide_to(double x) {
    if (sliding_) tween::to(sliding_.get(), SLIDE_SECONDS, {.x = x, .ease = ease::quint_out, .owner = this});
}

void _next_ingredient_tab::show_label(const QString& text, bool is_id) {
    if (!label_) return;
    label_->_text(is_id ? upper(_language::_get_text(text)) : text);
    label_->_draw();
}

void _next_ingredient_tab::first_time_banner() {
    auto& store = application::current().platform().stores->open(STORE);
    if (store.has(BANNER_KEY)) return;
    store.set(BANNER_KEY, QStringLiteral("true"));
    _dialog_specs banner{._label = upper(_language::_get_text(hud_text::NEXT_INGREDIENT_HELP_FIRST_TIME)),
                         ._btn_label = dialog_entries{QStringLiteral("OK")},
                         ._btn_id = dialog_entries{id::OK}};
    banner._alert_bg._height = 400;
    banner._msg._y_pos = _position_specs{._px = QStringLiteral("5%"), ._bound = id::from_T};
    _message_box_default::open(banner);
}

void _next_ingredient_tab::toggle() {
    if (status_ == hud::CLOSE) {
        first_time_banner();
        status_ = hud::OPEN;
        slide_to(open_x());
        return;
    }
    show_label(hud_text::NEXT_INGREDIENT_HELP);
    status_ = hud::CLOSE;
    slide_to(0);
}

void _next_ingredient_tab::yes() {
    const int current = recipients_.actual_recipient_id ? recipients_.actual_recipient_id() : -1;
    if (current <= 1) {
        show_label(hud_text::NEXT_INGREDIENT_HELP_NO_DHP);
        return;
    }
    status_ = hud::ONHELP;
    slide_to(help_x());
    pending_ = tween::delayed_call(this, HELP_SECONDS, [this] { toggle(); });
    _find_first_nissing_ingredient();
}

std::vector<_hint_step> _next_ingredient_tab::recipe_steps(std::int64_t recipe_id) {
    std::vector<_hint_step> steps;
    for (const sql_row& row : _db_manager::getInstance().take(steps_sql, {recipe_id})) {
        _hint_step s;
        if (!row["_content"].is_null()) s._content = row["_content"].to_text();
        if (!row["_action"].is_null()) s._action = row["_action"].to_text();
        s._action_time = row["_action_time"].to_double();
        s._action_counter = row["_action_counter"].to_double();
        s._modified_by = row["_modified_by"].to_text();
        s._priority = int(row["_priority"].to_int());
        steps.push_back(std::move(s));
    }
    return steps;
}

element_ptr _next_ingredient_tab::ingredient_row(const QString& content) {
    const sql_result rows = _db_manager::getInstance().take(
        ingredient_sql, {content, std::int64_t(_main_setup::getInstance()._language())});
    if (rows.empty()) return nullptr;
    const sql_row& r = rows[0];
    auto e = std::make_shared<_game_element>();
    e->_id = int(r["_id"].to_int());
    e->_family = text_of(r, "_family");
    e->_type = text_of(r, "_type");
    e->_content = text_of(r, "_content");
    e->_label = text_of(r, "_label");
    e->_icon = text_of(r, "_icon");
    e->_color = text_of(r, "_color");
    e->_density = r.has(QStringLiteral("_density")) ? r["_density"].to_double() : 0;
    return e;
}

void _next_ingredient_tab::_find_first_nissing_ingredient() {
    _recipient* glass = recipients_.current_recipient ? recipients_.current_recipient() : nullptr;
    if (!glass || !glass->recipe_assigned()) return;
    QStringList used;
    for (const auto& entry : glass->_content_list())
        if (entry && entry->_item()) used << *entry->_item();
    const std::int64_t recipe = glass->recipe_assigned()->_id;
    std::vector<_hint_step> steps;
    element_ptr row;
    const _hint_step* missing = nullptr;
    try {
        steps = recipe_steps(recipe);
        for (const auto& s : steps) {
            if (s._content && !used.contains(*s._content)) {
                missing = &s;
                break;
            }
        }
        if (!missing) {
            show_label(hud_text::NEXT_INGREDIENT_HELP_NO_MORE);
            return;
        }
        row = ingredient_row(*missing->_content);
    } catch (const std::exception&) {
        // A statement that fails ends the reveal; the tab closes on time all the same.
        return;
    }
    if (!row) return;
    const QString amount = missing->_action_time == 0
                               ? _util_functions::get_unit_text(missing->_action_counter, id::UNIT, *missing->_content)
                               : _util_functions::get_unit_text(missing->_action_time, id::LIQUID, *missing->_content);
    show_label(upper(row->_label) + QStringLiteral(" ") + amount, false);
    dispatch_custom(*this, ON_SHOW_NEXT_INGREDIENT, _next_ingredient{row});
}

void _next_ingredient_tab::on_destroy() {
    if (pending_) pending_->cancel();
    if (sliding_) tween::kill_of(sliding_.get());
    off_owner(this);
    remove_children();
    _graphics::on_destroy();
}

}  // namespace korvel
