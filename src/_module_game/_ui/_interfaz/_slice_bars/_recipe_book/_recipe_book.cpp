#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_blue_button_face.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ui/_interfaz/_native_text/_input_text.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book_details.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/ease.h"
#include "runtime/motion/tween.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"

namespace korvel {

namespace {

// Where the parts stand, in design units from the book's top left.
constexpr double BG_WIDTH = 480, BG_HEIGHT = 520;
constexpr double FILTER_Y = 8, FILTER_WIDTH = 88, FILTER_HEIGHT = 38, FILTER_GAP = 4;
constexpr double SEARCH_Y = 54, SEARCH_WIDTH = 350, SEARCH_HEIGHT = 50;
constexpr double LIST_Y = 112;
constexpr double TITLE_Y = 54, TITLE_HEIGHT = 40;
constexpr double DETAILS_Y = 100, DETAILS_WIDTH = 460, DETAILS_HEIGHT = 420;
constexpr double PANEL_HEIGHT = 70;
constexpr rgb BG_TOP = 0x1E3B3A, BG_BOTTOM = 0x0F2221;
constexpr rgb FILTER_TOP = 0xC89B4A, FILTER_BOTTOM = 0x8A6424;

QString T(const QString& id) { return upper(_language::_get_text(id)); }

button_specs filter_look(const QString& caption) {
    return {
        ._id = caption,
        ._template = id::TEXT_CENTER,
        ._idle = {
            ._bg = {._width = FILTER_WIDTH,
                    ._height = FILTER_HEIGHT,
                    ._line_stroke = 1,
                    ._line_color = 0xF2D58A,
                    ._line_alpha = 0.8,
                    ._start_color = FILTER_TOP,
                    ._end_color = FILTER_BOTTOM,
                    ._radius = {6, 6, 6, 6},
                    ._type = id::GRADIENT},
            ._textfield = {
                ._font_size = 20, ._color = 0xFFFFFF, ._label = caption, ._width = FILTER_WIDTH - 6, ._height = 24}}};
}

}  // namespace

_recipe_book::_recipe_book(recipe_id recipe_to_show) : force_show_(recipe_to_show) {}

std::vector<recipe_filter> _recipe_book::filters() {
    return {{"A - G", "A", "H"},
            {"H - M", "H", "N"},
            {"N - S", "N", "T"},
            {"T - Z", "T", "|"},
            {T(recipe_book_text::ALL), {}, {}}};
}

std::vector<_list_row_data> _recipe_book::query(const std::optional<recipe_filter>& filter,
                                                const std::optional<QString>& search) {
    QString sql = QStringLiteral(
        "SELECT r._id, l._name FROM _recipes r INNER JOIN _recipes_label l ON r._id = l._id_recipe"
        " WHERE l._language = 1");
    std::vector<sql_value> values;
    if (filter && !filter->_start.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(l._name) >= ? AND UPPER(l._name) < ?");
        values = {filter->_start, filter->_end};
    }
    if (search) {
        sql += QStringLiteral(" AND l._name LIKE ?");
        values.emplace_back(QStringLiteral("%") + *search + QStringLiteral("%"));
    }
    sql += QStringLiteral(" ORDER BY UPPER(l._name) ASC");
    std::vector<_list_row_data> rows;
    for (const auto& r : _db_manager::getInstance().take(sql, values))
        rows.push_back({._label = r[1].to_text(), ._id = QVariant::fromValue(qint64(r[0].to_int()))});
    return rows;
}

_button_regular* _recipe_book::filter_button(int i) const {
    return i >= 0 && i < int(filters_.size()) ? filters_[std::size_t(i)].get() : nullptr;
}

void _recipe_book::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    start();
}

void _recipe_book::start() {
    selected_.clear();
    mode_ = _main_setup::getInstance()._game_mode();
    auto* bg = add<_rectangle>(rectangle_specs{._width = BG_WIDTH,
                                               ._height = BG_HEIGHT,
                                               ._start_color = BG_TOP,
                                               ._end_color = BG_BOTTOM,
                                               ._type = id::GRADIENT});
    background_ = bg;

    auto* loading = add<_textfield>(textfield_specs{
        ._font_size = 26, ._color = 0xF2C14E, ._label = QString(), ._width = LIST_WIDTH, ._height = 40});
    loading_ = loading;
    loading->_text(QStringLiteral("LOADING RECIPES"));
    loading->move_to(0, layout::down(LIST_Y + LIST_HEIGHT / 2 - 20));

    auto* details = add<_scroll_action>(scroll_specs{._left = double(layout::across(10)),
                                                     ._top = double(layout::down(DETAILS_Y)),
                                                     ._width = double(layout::across(DETAILS_WIDTH)),
                                                     ._height = double(layout::down(DETAILS_HEIGHT)),
                                                     ._direction = id::V});
    details_holder_ = details;
    details->move_to(layout::across(10), layout::down(DETAILS_Y));
    list_holder_ = add<_graphics>();
    list_holder_->move_to(0, layout::down(LIST_Y));

    first_build_ = tween::delayed_call(this, FIRST_BUILD_SECONDS, [this] { build_list(std::nullopt); });

    auto* search =
        add<_native_text::_input_text>(_native_text::input_text_specs{._width = double(layout::across(SEARCH_WIDTH)),
                                                                      ._height = double(layout::down(SEARCH_HEIGHT)),
                                                                      ._label = T(recipe_book_text::SEARCH)});
    search_ = search;
    search->move_to((layout::screen_width() - search->width()) / 2, layout::down(SEARCH_Y));
    search->set_visible(false);
    search->on(_native_text::ON_TEXT_HANDLER, this, [this](const _native_text::text_handed& handed) {
        force_show_ = -1;
        build_list(std::nullopt, handed._text);
    });
    build_filters();

    auto* title = add<_textfield>(textfield_specs{._font = QStringLiteral("font_main"),
                                                  ._font_size = 30,
                                                  ._color = 0xF2C14E,
                                                  ._label = QString(),
                                                  ._width = BG_WIDTH - 70,
                                                  ._height = TITLE_HEIGHT});
    title_ = title;
    title->move_to(layout::across(10), layout::down(TITLE_Y));
    title->set_visible(false);
    if (mode_ == id::PRACTICE) build_practice_panel();
}

void _recipe_book::build_filters() {
    const auto all = filters();
    const double total = all.size() * FILTER_WIDTH + (all.size() - 1) * FILTER_GAP;
    double x = (BG_WIDTH - total) / 2;
    for (const auto& f : all) {
        auto* b = add<_button_regular>(filter_look(f._caption));
        b->move_to(layout::across(x), layout::down(FILTER_Y));
        b->on(pointer_events::DOWN, this, [this, f](event&) {
            force_show_ = -1;
            build_list(f._start.isEmpty() ? std::nullopt : std::optional<recipe_filter>(f));
        });
        filters_.push_back(b);
        x += FILTER_WIDTH + FILTER_GAP;
    }
}

void _recipe_book::build_practice_panel() {
    // The panel is clipped to its home band, so that sliding it down hides it.
    auto* clip = add<_graphics>();
    practice_clip_ = clip;
    clip->move_to(0, layout::down(BG_HEIGHT - PANEL_HEIGHT));
    auto* mask = clip->add<shape>();
    mask->fill(0xFFFFFF);
    mask->draw_rect(0, 0, layout::across(BG_WIDTH), layout::down(PANEL_HEIGHT));
    auto* panel = clip->add<_graphics>();
    practice_panel_ = panel;
    panel->set_mask(mask);
    panel->add<_rectangle>(rectangle_specs{._width = BG_WIDTH,
                                           ._height = PANEL_HEIGHT,
                                           ._start_color = 0x2B180D,
                                           ._end_color = 0x140B07,
                                           ._type = id::GRADIENT});
    auto* btn = panel->add<_button_regular>(
        button_specs{._template = id::TEXT_CENTER,
                     ._idle = {._bg = blue_button_face(340, 46),
                               ._textfield = {._font_size = 22,
                                              ._color = 0xFFFFFF,
                                              ._label = T(recipe_book_text::PRACTICE_WITH_RECIPES),
                                              ._width = 330,
                                              ._height = 26}}});
    btn_random_ = btn;
    btn->move_to((layout::screen_width() - btn->width()) / 2, (layout::down(PANEL_HEIGHT) - btn->height()) / 2);
    btn->on(pointer_events::DOWN, this, [this](event&) { practice(); });
}

void _recipe_book::build_list(const std::optional<recipe_filter>& filter, const std::optional<QString>& search) {
    auto rows = query(filter, search);
    title_->set_visible(false);
    if (rows.empty()) alert(recipe_book_text::ALERT_NO_MATCHES_FOUND);
    for (auto& r : rows) r._selected = selected_.contains(r._id.toLongLong());
    if (auto* old = list_.get()) {
        if (auto* d = details_.get()) d->destroy();
        old->destroy();
    }
    if (auto* c = close_.get()) c->destroy();
    auto* list =
        list_holder_->add<_scroll_list>(scroll_list_specs{._width = LIST_WIDTH,
                                                          ._height = LIST_HEIGHT,
                                                          ._data = std::move(rows),
                                                          ._item_template = _module_recipe_book_item::row_class(),
                                                          ._catch_action = id::MIXTO,
                                                          ._row_height = _module_recipe_book_item::HEIGHT});
    list_ = list;
    list->on(ON_RECIPE_ROW_CLICK, this, &_recipe_book::on_row);
    if (auto* l = loading_.get()) l->destroy();
    list_built_ = true;
    if (mode_ == id::PRACTICE) slide_practice_panel(true);
    if (force_show_ >= 0)
        open_details(force_show_);
    else
        search_->set_visible(true);
}

void _recipe_book::on_row(const recipe_row_click& click) {
    if (click._action == recipe_book::DETAILS) {
        open_details(click._id);
    } else if (click._action == recipe_book::SHOW_ME) {
        dispatch_custom(*this, ON_SHOW_ME_RECIPE_MOVIE, _recipe_movie_request{click._id});
    } else if (click._action == recipe_book::CHECK_BOX) {
        auto* row = static_cast<_module_recipe_book_item*>(list_->mc_scroll_list()->row_at(click._idx));
        if (!row) return;
        row->_update_tilt(click._selected);
        const recipe_id id = row->_data()._id.toLongLong();
        if (click._selected)
            selected_.insert(id);
        else
            selected_.erase(id);
    }
}

void _recipe_book::open_details(recipe_id id) {
    search_->set_visible(false);
    if (auto* l = list_.get()) {
        l->_enabled(false);
        l->set_visible(false);
    }
    open_id_ = id;
    if (!close_) {
        auto* close = add<_graphics>(QStringLiteral("mc_close_btn"));
        close_ = close;
        close->_responsive_size({._proportional = true});
        close->move_to(layout::screen_width() - close->width() - layout::across(10), layout::down(TITLE_Y - 2));
        close->on(pointer_events::DOWN, this, [this](event&) { close_details(); });
    }
    if (mode_ == id::PRACTICE) slide_practice_panel(false);
    if (auto* d = details_.get()) d->destroy();
    auto* paper = details_holder_.get();
    auto* details = paper->add<_recipe_book_details>(id);
    details_ = details;
    details->on(ON_PRACTICE_THIS, this, &_recipe_book::practice);
    // A share asked from the details goes up as a recipe-manager command.
    relay(*details, ON_RECIPE_MANGER_UPDATE, *this);
    relay(*details, ON_RECIPE_SHARE, *this, ON_RECIPE_MANGER_UPDATE);
    title_->_text(upper(details->_recipe_name()));
    title_->set_visible(true);
    paper->_reset_y_pos();
    paper->_update_size();
}

void _recipe_book::close_details() {
    search_->set_visible(true);
    if (auto* l = list_.get()) {
        l->_enabled(true);
        l->set_visible(true);
    }
    title_->set_visible(false);
    if (auto* d = details_.get()) d->destroy();
    if (auto* c = close_.get()) c->destroy();
    open_id_ = -1;
    if (mode_ == id::PRACTICE) slide_practice_panel(true);
}

void _recipe_book::practice() {
    std::vector<recipe_id> pool;
    if (details_ && list_ && !list_->_enabled())
        pool = {open_id_};
    else
        pool.assign(selected_.begin(), selected_.end());
    if (pool.empty() || !list_built_) {
        alert(recipe_book_text::ALERT_PRACTICE_NO_RECIPE_SELECTED);
        return;
    }
    dispatch_custom(*this, ON_RECIPE_LIST_TO_PRACTICE, _practice_list{pool});
}

void _recipe_book::slide_practice_panel(bool home) {
    auto* panel = practice_panel_.get();
    if (!panel) return;
    tween::kill_of(panel);
    tween::to(panel, home ? 1.0 : 0.5, {.y = home ? 0.0 : double(layout::down(PANEL_HEIGHT)), .ease = ease::quint_out});
}

void _recipe_book::alert(const QString& text_id) {
    _message_box_default::open({._label = _language::_get_text(text_id),
                                ._btn_label = dialog_entries{_language::_get_text(recipe_book_text::BTN_OK)},
                                ._btn_id = dialog_entries{bar::OK}});
}

void _recipe_book::on_destroy() {
    if (first_build_) first_build_->cancel();
    if (auto* p = practice_panel_.get()) tween::kill_of(p);
    if (auto* d = details_.get()) d->destroy();
    if (auto* c = close_.get()) c->destroy();
    for (auto& f : filters_)
        if (auto* b = f.get()) b->off_owner(this);
    if (auto* s = search_.get()) s->destroy();
    bottom_bar_panel::on_destroy();
}

}  // namespace korvel
