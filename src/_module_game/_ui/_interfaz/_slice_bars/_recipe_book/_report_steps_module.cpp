#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_report_steps_module.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_labels.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"

namespace korvel {

namespace {

constexpr double FONT_SIZE = 17;
constexpr double ICON_GAP = 4;
// A line starts this far inside the list, so that its mark never touches the
// edge of the panel that holds the list.
constexpr double LINE_INSET = 10;
constexpr rgb AMOUNT_COLOR = 0x333333;
constexpr rgb LEADER_COLOR = 0xCCCCCC;

QStringList marks_of(const QString& text) {
    QStringList marks = text.split(',');
    if (marks.value(0).isEmpty()) marks.clear();
    return marks;
}

QString mark_clip(const QString& detail) {
    if (detail == bar::OK) return QStringLiteral("mc_ui_icon_report_ok");
    if (detail == bar::MISSING) return QStringLiteral("mc_ui_icon_report_missing");
    if (detail == bar::LEFTOVER) return QStringLiteral("mc_ui_icon_report_leftover");
    if (detail == bar::OUT_SEQUENCE) return QStringLiteral("mc_ui_icon_report_out_sequence");
    return QString();
}

}  // namespace

step_line step_line::of(const _recipe_step& step) {
    return {._item = step._item,
            ._action = step._action,
            ._action_time = step._action_time,
            ._action_counter = step._action_counter,
            ._modifiers = marks_of(step._modified_by)};
}

step_line step_line::of(const _contents_item& entry) {
    return {._item = entry._item(),
            ._action = entry._action(),
            ._action_time = entry._action_time(),
            ._action_counter = entry._action_counter(),
            ._modifiers = entry._modified_by()};
}

step_line step_line::of(const _analysis_entry& judged) {
    step_line line = std::visit(
        [](const auto& s) {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, content_entry>)
                return s ? of(*s) : step_line{};
            else
                return of(s);
        },
        judged._step);
    line._detail = judged._detail;
    line._accuracy = judged._accuracy;
    return line;
}

_report_steps_module::_report_steps_module(std::vector<step_line> entries, QString layout)
    : entries_(std::move(entries)), layout_(std::move(layout)) {}

rgb _report_steps_module::label_color(const QString& detail) {
    if (detail == bar::OK) return 0x333333;
    if (detail == bar::MISSING) return 0xFF0000;
    if (detail == bar::LEFTOVER) return 0x0000FF;
    if (detail == bar::OUT_SEQUENCE) return 0x666666;
    return 0x000000;
}

void _report_steps_module::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    if (layout_ == bar::ALL) {
        lines_ = entries_;
    } else if (layout_ == bar::INGREDIENTS) {
        for (const auto& e : entries_) {
            if (!e._item) continue;
            auto same =
                std::find_if(lines_.begin(), lines_.end(), [&](const step_line& l) { return l._item == e._item; });
            if (same != lines_.end()) {
                same->_action_time += e._action_time;
                same->_action_counter += e._action_counter;
                continue;
            }
            step_line line = e;
            line._modifiers.clear();
            lines_.push_back(line);
        }
    }
    const double h = layout::down(LINE_HEIGHT);
    for (std::size_t i = 0; i < lines_.size(); ++i) draw_line(lines_[i], double(i) * h);
}

void _report_steps_module::draw_line(const step_line& line, double y) {
    const double h = layout::down(LINE_HEIGHT);
    const double width = layout::across(LINE_WIDTH);
    const double gap = layout::proportional(ICON_GAP);
    double x = layout::across(LINE_INSET);
    auto place_icon = [&](const QString& name) -> _graphics* {
        auto* icon = add<_graphics>(name);
        icon->_responsive_size({._proportional = true});
        icon->move_to(x, y + (h - icon->height()) / 2);
        x += icon->width() + gap;
        return icon;
    };
    if (const QString clip = mark_clip(line._detail); !clip.isEmpty()) {
        auto* mark = place_icon(clip);
        if (line._detail == bar::OK)
            if (auto* t = mark->txt_accuracy()) t->set_text(QString::number(line._accuracy) + '%');
    }
    if (line.names_ingredient())
        for (const QString& m : line._modifiers) place_icon(QStringLiteral("mc_ui_icon_report") + m.mid(1).toLower());

    QString label;
    if (line.names_ingredient()) {
        if (const auto row = recipe_labels::ingredient(*line._item)) label = row->_label;
    } else {
        label = recipe_labels::action(line._action);
    }
    const textfield_specs style{._font = QStringLiteral("fractions_font"),
                                ._font_size = FONT_SIZE,
                                ._color = label_color(line._detail),
                                ._align = text_align::left,
                                ._label = QString(),
                                ._autosize = auto_size::left,
                                ._width = 10,
                                ._height = LINE_HEIGHT};
    auto* name = add<_textfield>(style);
    name->_text(label);
    name->move_to(x, y + (h - name->height()) / 2);
    if (!recipe_labels::shows_amount(line._action_time, line._action_counter)) return;

    textfield_specs amount_style = style;
    amount_style._color = AMOUNT_COLOR;
    auto* amount = add<_textfield>(amount_style);
    amount->_text(recipe_labels::amount(line._item, line._action_time, line._action_counter));
    amount->move_to(width - amount->width(), y + (h - amount->height()) / 2);
    const double label_end = name->x() + name->width() + gap;
    const double amount_start = amount->x() - gap;
    if (amount_start > label_end) {
        auto* leader = add<shape>();
        const double base = y + h * 0.72;
        leader->line(1, LEADER_COLOR);
        leader->draw_line(label_end, base, amount_start, base);
    }
}

}  // namespace korvel
