#include "_module_game/_ui/_interfaz/_slice_bars/_last_recipe_report/_report_last_recipe.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_labels.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_report_steps_module.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/text/casing.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

namespace korvel {

namespace {

constexpr rgb PAPER = 0xE3E3E3;
constexpr rgb RULE = 0x666666;
constexpr rgb INK = 0x333333;
constexpr double LEFT = 10;
constexpr double TOP_RULE = 50, BOTTOM_RULE = 470;
constexpr double WINDOW_HEIGHT = 420;
// The window's lower edge fades into the paper, so that a line cut there reads
// as more to scroll to.
constexpr double FADE_HEIGHT = 28;

QString T(const QString& id) { return upper(_language::_get_text(id)); }

_textfield* text_box(node& parent, const QString& text, double size, double w, double h, rgb color = INK) {
    auto* t = parent.add<_textfield>(
        textfield_specs{._font_size = size, ._color = color, ._label = QString(), ._width = w, ._height = h});
    t->_text(text);
    return t;
}

void rule(shape& s, double x, double y, double w, double h) {
    s.fill(RULE);
    s.draw_rect(x, y, w, h);
}

}  // namespace

void _report_last_recipe::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _report_last_recipe::build() {
    auto* bg = add<_rectangle>(
        rectangle_specs{._width = WIDTH, ._height = HEIGHT, ._start_color = PAPER, ._end_color = PAPER});
    bg->move_to(layout::across(LEFT), 0);
    auto* rules = add<shape>();
    rule(*rules, bg->x(), layout::down(TOP_RULE), bg->width(), 1);
    rule(*rules, bg->x(), layout::down(BOTTOM_RULE), bg->width(), 1);
    legend();
    const auto log = _game_stats::getInstance()._get_from_recipes_log();
    if (log.empty()) return;

    auto arrow = [&](bool mirrored) {
        auto* a = add<_graphics>(QStringLiteral("mc_ui_icon_arrow"));
        a->_responsive_size({._proportional = true});
        const double margin = std::floor(layout::screen_width() / 100.0);
        if (mirrored) a->set_scale_x(-a->scale_x());
        // The drawing need not start at the clip's origin, and mirrored it lies
        // left of it: the drawn edge is what keeps the margin.
        a->move_to(0, std::floor(layout::screen_height() / 100.0));
        const rect drawn = a->bounds_in(this);
        a->set_x(mirrored ? margin - drawn.x : layout::screen_width() - margin - drawn.right());
        return a;
    };
    next_ = arrow(false);
    prev_ = arrow(true);
    next_->on(pointer_events::DOWN, this, [this](event&) { older(); });
    prev_->on(pointer_events::DOWN, this, [this](event&) { newer(); });
    shown_ = int(log.size());
    older();
}

void _report_last_recipe::older() {
    if (shown_ > 0) show(shown_ - 1);
    dim_arrows();
}

void _report_last_recipe::newer() {
    const int count = int(_game_stats::getInstance()._get_from_recipes_log().size());
    if (shown_ < count - 1) show(shown_ + 1);
    dim_arrows();
}

void _report_last_recipe::dim_arrows() {
    const int count = int(_game_stats::getInstance()._get_from_recipes_log().size());
    if (auto* n = next_.get()) n->set_alpha(shown_ == 0 ? 0.1 : 1);
    if (auto* p = prev_.get()) p->set_alpha(shown_ == count - 1 ? 0.1 : 1);
}

_graphics* _report_last_recipe::section(node& parent, const QString& title_id, const QString& glass,
                                        const std::vector<step_line>& steps, bool user) {
    auto* s = parent.add<_graphics>();
    auto* bar = s->add<shape>();
    bar->fill(RULE);
    bar->draw_rect(0, 0, layout::across(WIDTH), layout::down(25));
    auto* title = text_box(*s, T(title_id), 18, WIDTH, 25, 0xFFFFFF);
    title->move_to(0, (layout::down(25) - title->height()) / 2);

    const QString label = recipe_labels::glass(glass);
    auto* icon = s->add<_btn_item_icon_ui>(_btn_item_icon_ui::glass_badge(glass, label, 100));
    icon->set_mouse_children(false);
    icon->move_to((layout::across(WIDTH) - icon->width()) / 2, std::floor(5 * layout::screen_height() / 100.0));
    if (user) {
        badge_ = icon;
        auto* mark = s->add<_graphics>(entry_->_glasses._u_glass == entry_->_glasses._r_glass
                                           ? QStringLiteral("mc_ui_icon_ok")
                                           : QStringLiteral("mc_ui_icon_wrong"));
        mark_ = mark;
        mark->_responsive_size({._proportional = true});
        mark->move_to(icon->x() - mark->width() / 2, icon->y() + icon->height() - mark->height());
    }
    auto* list = s->add<_report_steps_module>(steps, bar::ALL);
    list->move_to(0, std::floor(20 * layout::screen_height() / 100.0));
    (user ? user_steps_ : recipe_steps_) = list;
    return s;
}

void _report_last_recipe::show(int index) {
    const auto log = _game_stats::getInstance()._get_from_recipes_log();
    if (index < 0 || index >= int(log.size())) return;
    if (auto* sc = scroll_.get()) sc->destroy();
    if (auto* f = fade_.get()) f->destroy();
    if (auto* t = title_.get()) t->destroy();
    shown_ = index;
    entry_ = log[std::size_t(index)];

    auto* title = text_box(*this, entry_->_recipe_name, 30, WIDTH, 40);
    title_ = title;
    title->move_to((layout::screen_width() - title->width()) / 2, 0);

    const double top = layout::down(TOP_RULE);
    auto* scroll = add<_scroll_action>(scroll_specs{._left = double(layout::across(LEFT)),
                                                    ._top = top,
                                                    ._width = double(layout::across(WIDTH)),
                                                    ._height = double(layout::down(WINDOW_HEIGHT)),
                                                    ._direction = id::V,
                                                    ._scroll_bar = {._enabled = true, ._holder = this}});
    scroll_ = scroll;
    scroll->move_to(layout::across(LEFT), top);
    auto* backing = scroll->add<shape>();

    std::vector<step_line> made, recipe;
    for (const auto& a : entry_->_recipe_analisys) made.push_back(step_line::of(a));
    for (const auto& s : entry_->_r_steps) recipe.push_back(step_line::of(s));
    auto* mine = section(*scroll, report_text::WHAT_YOU_MADE, entry_->_glasses._u_glass, made, true);
    const double below_steps = mine->height() + layout::across(50);
    score_block(*mine)->move_to(0, below_steps);
    auto* theirs = section(*scroll, report_text::ACTUAL_RECIPE, entry_->_glasses._r_glass, recipe, false);
    theirs->move_to(0, mine->height() + layout::across(40));
    backing->fill(PAPER);
    backing->draw_rect(0, 0, layout::across(WIDTH), theirs->y() + theirs->height() + layout::down(20));
    scroll->_update_size();

    auto* fade = add<shape>();
    fade_ = fade;
    const rect edge{double(layout::across(LEFT)), top + layout::down(WINDOW_HEIGHT - FADE_HEIGHT),
                    double(layout::across(WIDTH)), double(layout::down(FADE_HEIGHT))};
    fade->fill(gradient_fill::across(gradient_fill::kind::linear, edge, {{0, PAPER, 0}, {1, PAPER, 1}}, 90));
    fade->draw_rect(edge.x, edge.y, edge.width, edge.height);
    fade->set_mouse_enabled(false);
}

_graphics* _report_last_recipe::score_block(node& parent) {
    auto* block = parent.add<_graphics>();
    score_ = block;
    const double w = layout::across(WIDTH);
    auto* lines = block->add<shape>();
    rule(*lines, 0, 0, w, 2);
    rule(*lines, 0, layout::down(90), w, 2);
    rule(*lines, 0, layout::down(35), w, 1);
    rule(*lines, 0, layout::down(55), w, 1);
    rule(*lines, std::floor(w / 3), layout::down(35), 1, layout::down(55));
    rule(*lines, std::floor(2 * w / 3), layout::down(35), 1, layout::down(55));
    auto* tips =
        text_box(*block, T(report_text::TIPS) + QStringLiteral(": $") + number_text(entry_->_tips), 25, WIDTH, 30);
    tips->move_to(0, layout::down(3));
    const QString titles[] = {T(report_text::ACCURACY), T(report_text::TIME), T(report_text::FLAIR_MOVES)};
    const QString values[] = {QString::number(entry_->_final_score) + '%', entry_->_time,
                              QString::number(entry_->_magic_moves)};
    for (int i = 0; i < 3; ++i) {
        auto* t = text_box(*block, titles[i], 15, WIDTH / 3, 20);
        t->move_to(i * w / 3, layout::down(35));
        auto* v = text_box(*block, values[i], 25, WIDTH / 3, 30);
        v->move_to(i * w / 3, layout::down(57));
    }
    return block;
}

QStringList _report_last_recipe::score_texts() const {
    QStringList out;
    if (auto* s = score_.get())
        for (int i = 0; i < s->child_count(); ++i)
            if (auto* t = dynamic_cast<_textfield*>(s->child_at(i))) out << t->_text();
    return out;
}

void _report_last_recipe::legend() {
    const struct {
        const char* clip;
        const QString& text;
        double at;
    } entries[] = {{"mc_ui_icon_report_missing_label", report_text::MISSING_ING, 0.20},
                   {"mc_ui_icon_report_leftover_label", report_text::INCORRECT_ING, 0.50},
                   {"mc_ui_icon_report_out_sequence_label", report_text::INCORRECT_ORDER, 0.84}};
    // Each mark stands over its text, centred on its share of the panel's
    // width, its bottom 4 % of the background's height above the background's bottom.
    const double bottom = layout::down(HEIGHT), marks_bottom = bottom - std::floor(0.04 * layout::down(HEIGHT));
    const double panel_w = layout::across(WIDTH + 2 * LEFT);
    for (const auto& e : entries) {
        auto* icon = add<_graphics>(QString::fromLatin1(e.clip));
        icon->_responsive_size({._proportional = true});
        const double room = marks_bottom - layout::down(BOTTOM_RULE) - layout::down(2);
        if (icon->height() > room) icon->set_scale(icon->scale_x() * room / icon->height());
        auto* text = add<_textfield>(textfield_specs{._font_size = 12,
                                                     ._color = INK,
                                                     ._label = QString(),
                                                     ._autosize = auto_size::left,
                                                     ._width = 10,
                                                     ._height = 20});
        text->_text(T(e.text));
        const double cx = std::floor(e.at * panel_w);
        icon->move_to(cx - icon->width() / 2, marks_bottom - icon->height());
        text->move_to(cx - text->width() / 2, marks_bottom);
    }
}

void _report_last_recipe::on_destroy() {
    if (auto* n = next_.get()) n->off_owner(this);
    if (auto* p = prev_.get()) p->off_owner(this);
    entry_.reset();
    bottom_bar_panel::on_destroy();
}

}  // namespace korvel
