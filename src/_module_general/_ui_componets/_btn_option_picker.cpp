#include "_module_general/_ui_componets/_btn_option_picker.h"

#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/clip_mask.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_textfield.h"

#include <cmath>

namespace korvel {

_btn_option_picker::_btn_option_picker(option_picker_specs specs) : specs_(std::move(specs)) {}
_btn_option_picker::~_btn_option_picker() = default;

int _btn_option_picker::start_index(const std::vector<QVariant>& values, const QVariant& wanted) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].metaType() == wanted.metaType() && values[i] == wanted) return int(i);
    return 0;
}

void _btn_option_picker::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _btn_option_picker::build() {
    auto& s = specs_;
    const converted_size R = convert(s._width, s._height, {._proportional = s._proportions});
    auto* bg = add<shape>();
    bg->fill(s._bg_1_color, 0.5);
    bg->draw_round_rect(0, 0, R._width, R._height, s._radius / 2);

    if (s._has_label) {
        auto* caption = add<_textfield>(textfield_specs{._font = QStringLiteral("font_main"),
                                                        ._font_size = s._label_size,
                                                        ._color = s._label_text_color,
                                                        ._align = text_align::left,
                                                        ._leading = -5,
                                                        ._label = s._label,
                                                        ._autosize = auto_size::left,
                                                        ._multiline = true,
                                                        ._wordWrap = true,
                                                        ._width = double(int(s._width / 2.5)),
                                                        ._height = s._label_size});
        caption_ = caption;
        caption->move_to(10, std::floor((R._height - caption->height()) / 2 + 0.5));
    }

    real_count_ = int(s._options_data.size());
    QStringList labels = s._options_label;
    std::vector<QVariant> values = s._options_data;
    if (!labels.isEmpty()) labels.append(labels.front());
    if (!values.empty()) values.push_back(values.front());
    const double box_w = int(R._width / 2), box_h = int(R._height / 1.5);
    auto* holder = add<_graphics>();
    holder_ = holder;
    for (int i = 0; i < labels.size(); ++i) {
        auto* item = holder->add<_graphics>();
        item->set_name(QStringLiteral("_item_%1").arg(i));
        auto* box = item->add<shape>();
        box->fill(0xFFFFFF);
        box->line(1, 0x000000);
        box->draw_rect(0, 0, box_w, box_h);
        auto* text = item->add<_textfield>(textfield_specs{._font = QStringLiteral("font_main"),
                                                           ._font_size = s._label_size,
                                                           ._color = 0x000000,
                                                           ._align = text_align::center,
                                                           ._label = labels[i],
                                                           ._autosize = s._autosize,
                                                           ._multiline = false,
                                                           ._width = double(int(s._width / 2)),
                                                           ._height = s._label_size + 3});
        // The option reads in the middle of its box, at every screen size.
        text->set_y(std::floor((box_h - text->height()) / 2 + 0.5));
        item->set_y(i * box_h);
    }
    s._options_label = labels;
    s._options_data = values;
    item_height_ = box_h;
    const double wx = int(R._width - box_w - 10);
    window_y_ = int(R._height / 2.0 - box_h / 2);
    holder->set_x(wx);
    window_ = std::make_unique<clip_mask>(holder, rect{wx, window_y_, box_w, box_h});
    index_ = start_index(s._options_data, s._default);
    if (index_ >= real_count_) index_ = 0;
    holder->set_y(window_y_ - index_ * item_height_);
    listen(true);
}

void _btn_option_picker::listen(bool on) {
    if (auto* h = holder_.get()) {
        if (on)
            h->on(pointer_events::DOWN, this, &_btn_option_picker::on_tap);
        else
            h->off(pointer_events::DOWN, this, &_btn_option_picker::on_tap);
    }
}

void _btn_option_picker::on_tap() {
    if (real_count_ == 0) return;
    listen(false);
    ++index_;
    const double target = window_y_ - index_ * item_height_;
    if (index_ == real_count_) index_ = 0;
    tween::to(holder_.get(), 0.5, {.y = target, .ease = ease::back_out, .on_complete = [self = handle(this)] {
                                       _btn_option_picker* p = self.get();
                                       if (!p) return;
                                       if (p->index_ == 0) p->holder_->set_y(p->window_y_);
                                       p->listen(true);
                                   }});
    dispatch_custom(*this, ON_UPDATE);
}

QVariant _btn_option_picker::_data_selected() const {
    const auto& values = specs_._options_data;
    return index_ < int(values.size()) ? values[std::size_t(index_)] : QVariant();
}

QString _btn_option_picker::label() const { return caption_ ? caption_->_text() : specs_._label; }

void _btn_option_picker::label(const QString& text) {
    specs_._label = text;
    if (auto* c = caption_.get()) c->_text(text);
}

void _btn_option_picker::on_destroy() {
    if (auto* h = holder_.get()) tween::kill_of(h);
    window_.reset();
    _graphics::on_destroy();
}

}  // namespace korvel
