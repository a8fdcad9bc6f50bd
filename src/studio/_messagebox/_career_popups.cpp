#include "studio/_messagebox/_career_popups.h"

#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/storage/storage_error.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action_ui.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_locale.h"
#include "studio/_util_functions.h"

#include <cmath>

namespace korvel {

_career_source& _career_source::current() { return application::current().single<_career_source>(); }

namespace {

constexpr rgb orange = 0xFF9900;
constexpr rgb white = 0xFFFFFF;

int share_of(double percent, double of) { return int(std::floor(percent * of / 100)); }

// Builds a popup's content: its texts and rules, into one holder.
struct content {
    _messagebox::_messageBox& box;
    node& into;

    template <class T>
    T* put(own<T> made) {
        T* raw = made.get();
        into.add_child(std::move(made));
        return raw;
    }
    text_field* text(const QString& label, double size, rgb color = white) {
        return put(box._get_text({._msg_font_size = size, ._msg_font_color = color, ._label = label}));
    }
    shape* orange_rule() { return put(box._get_line()); }
    shape* grey_rule() { return put(box._get_line(_messagebox::_messageBox::grey_rule())); }
};

// A column head keeps to its one line: a word longer than its box is set smaller.
void fit_one_line(text_field& t) {
    t.set_auto_size(auto_size::none);
    t.set_word_wrap(false);
    t.set_multiline(false);
    for (double size = t.format().size; size > 6 && t.text_width() > t.box_width() - 2 * text_gutter; --size)
        t.set_size(size - 1);
    t.set_box_height(t.text_height() + 2 * text_gutter);
}

}  // namespace

// ---- round info ----

_round_info_messageBox::_round_info_messageBox(const _messagebox_request& r) : _messageBox(r, look()) {}

void _round_info_messageBox::build_content() {
    const _career_figures f = _career_source::current().read();
    content c{*this, *_alert_popup()};
    double y = stack(c.orange_rule(), 10);
    y = stack(c.text(upper(_language::_get_text(text::ROUND)) + " " + QString::number(f._carrier_actual_round), 45), y);
    y = stack(c.grey_rule(), y);
    y = stack(c.text(QString::number(f._carrier_round_drinks) + QStringLiteral(" DRINKS"), 20, orange), y + 3);
    stack(c.grey_rule(), y + 3);
}

// ---- level info ----

_level_info_messageBox::_level_info_messageBox(const _messagebox_request& r) : _messageBox(r, look()) {}

QString _level_info_messageBox::level_name(int level) {
    try {
        // Past the last level the career plays on as the last level, so it
        // goes by the name of the highest level that has one.
        const sql_result rows = _db_manager::getInstance().take(
            QStringLiteral("SELECT _label FROM _level_carrier_label WHERE _id_level <= ? AND _language = ? "
                           "ORDER BY _id_level DESC LIMIT 1"),
            {level, _locale::current().language});
        return rows.empty() ? QString() : rows[0]["_label"].to_text();
    } catch (const storage_error&) {
        return {};
    }
}

void _level_info_messageBox::build_content() {
    const _career_figures f = _career_source::current().read();
    content c{*this, *_alert_popup()};
    const double W = panel_width();
    double y = stack(c.orange_rule(), 10);
    y = stack(c.text(upper(_language::_get_text(text::LEVEL)) + " " + QString::number(f._carrier_actual_level), 45), y);
    y = stack(c.grey_rule(), y);
    y = stack(c.text(upper(level_name(f._carrier_actual_level)), 20, orange), y + 3);
    y = stack(c.grey_rule(), y + 3);
    auto* icon = _alert_popup()->add<_graphics>(QStringLiteral("mc_ui_icon_carrier_level_1"));
    icon->set_scale(layout::smaller());
    y = stack(icon, y + 20);
    y = stack(c.grey_rule(), y + 20);

    text_field* tips = c.text(QStringLiteral("TIPS GOAL: $") + QString::number(f._level_tips_goal) + ".00", 20);
    tips->set_align(text_align::left);
    tips->set_auto_size(auto_size::left);
    tips->move_to(share_of(7, W), y + 5);
    const _career_source& source = _career_source::current();
    node* perfects = _alert_popup()->add_child(source.perfect_drinks ? source.perfect_drinks() : make<node>());
    perfects->set_name(QStringLiteral("perfect_drink_goal"));
    const rect shown = perfects->bounds_in(perfects);
    perfects->move_to(W - share_of(7, W) - shown.x - shown.width, y + 5 - shown.y);
    stack(c.grey_rule(), y + 5 + tips->height() + 5);
}

// ---- end of round ----

_end_round_info_messageBox::_end_round_info_messageBox(const _messagebox_request& r) : _messageBox(r, look()) {}

void _end_round_info_messageBox::build_content() {
    const _career_figures f = _career_source::current().read();
    content c{*this, *_alert_popup()};
    const double W = panel_width();
    double y = stack(c.orange_rule(), 10);
    y = stack(c.text(upper(_language::_get_text(text::ROUND_COMPLETE)), 45), y);
    y = stack(c.grey_rule(), y);

    struct head {
        QString text_id;
        double width, share;
    };
    double heads_bottom = y + 20;
    for (const head& h : {head{text::RECIPE_NAME, 300, 8}, head{text::SCORE, 50, 64}, head{text::TIPS, 50, 81}}) {
        text_field* t = c.put(_get_text({._msg_width = h.width,
                                         ._msg_font_size = 14,
                                         ._msg_font_color = orange,
                                         ._msg_font_align = text_align::left,
                                         ._label = upper(_language::_get_text(h.text_id))}));
        fit_one_line(*t);
        t->move_to(share_of(h.share, W), y + 20);
        heads_bottom = std::max(heads_bottom, t->y() + t->height());
    }

    const double box_w = layout::proportional(400 - 60), box_h = layout::proportional(240);
    auto* box = _alert_popup()->add<_graphics>();
    box->set_name(QStringLiteral("report"));
    auto* bg = box->add<shape>();
    bg->fill(0x333333);
    bg->line(1.3, 0x666666, 0.5);
    bg->draw_rect(0, 0, box_w, box_h);
    auto* scroller =
        box->add<_scroll_action_ui>(scroller_specs{._top = 1, ._width = box_w, ._height = box_h, ._direction = id::V});
    report_ = scroller;
    box->move_to(std::floor((W - box_w) / 2), heads_bottom + 1);

    const double row_w = box_w, row_h = layout::proportional(40);
    const auto drinks = _career_source::current().served(f._carrier_actual_level, f._carrier_actual_round);
    for (std::size_t i = 0; i < drinks.size(); ++i) {
        auto* row = scroller->add<_graphics>();
        auto* row_bg = row->add<shape>();
        row_bg->fill(0x222222);
        row_bg->line(1.3, 0x666666, 0.5);
        row_bg->draw_rect(0, 0, row_w, row_h);
        content r{*this, *row};
        const auto cell = [&](const QString& label, double width, text_align align, double x) {
            text_field* t = r.put(
                _get_text({._msg_width = width, ._msg_font_size = 15, ._msg_font_align = align, ._label = label}));
            t->move_to(x, std::floor((row_h - t->height()) / 2));
        };
        const double cell_w = layout::proportional(50);
        cell(upper(drinks[i]._recipe_name), 300, text_align::left, share_of(1, row_w));
        cell(QString::number(drinks[i]._final_score) + "%", 50, text_align::right, share_of(60, row_w));
        cell("$" + number_text(drinks[i]._tips), 50, text_align::right, row_w - share_of(5, row_w) - cell_w);
        row->set_mouse_children(false);
        row->set_y(double(i) * row_h);
    }
}

// ---- end of level ----

_end_level_info_messageBox::_end_level_info_messageBox(const _messagebox_request& r) : _messageBox(r, look()) {}

void _end_level_info_messageBox::build_content() {
    _graphics* group = _message_holder();
    content c{*this, *group};
    const double W = panel_width();
    const auto centre = [W](node* n, double top) {
        n->move_to(std::floor((W - n->width()) / 2), top);
        return top + n->height();
    };
    double y = centre(c.orange_rule(), 0);
    y = centre(c.text(upper(_language::_get_text(text::LEVEL_COMPLETE)), 45), y);
    y = centre(c.grey_rule(), y);
    auto* prompt =
        group->add<_textfield>(textfield_specs{._font = QStringLiteral("font_main"),
                                               ._font_size = 20,
                                               ._color = 0xFFFFFF,
                                               ._align = text_align::center,
                                               ._leading = 0,
                                               ._letterSpacing = 0,
                                               ._label = QStringLiteral("Share your success with your friends!"),
                                               ._autosize = auto_size::left,
                                               ._width = 300,
                                               ._height = 50,
                                               ._enabled = true});
    y = centre(prompt, y + 20);
    if (_msg_specs._social_btn_enabled) centre(_get_social_buttons(), y + 20);
    group->set_y(10);
}

}  // namespace korvel
