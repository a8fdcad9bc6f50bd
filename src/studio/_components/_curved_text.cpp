#include "studio/_components/_curved_text.h"

#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"

#include <cmath>

namespace korvel {

namespace {

constexpr double LETTER_START_WIDTH = 10;
constexpr rgb CURVE_COLOR = 0xFF0000;
constexpr rgb LETTER_BORDER_COLOR = 0x000000;

double radians(double degrees) { return degrees * M_PI / 180.0; }

}  // namespace

text_format _curved_text::default_format() {
    return {.font = QStringLiteral("secondary_font"), .size = 12, .color = 0x000000, .align = text_align::center};
}

_curved_text::_curved_text(QString text, double radius, double start_angle, double end_angle, QString direction,
                           std::optional<text_format> format)
    : text_(std::move(text)),
      radius_(radius),
      start_angle_(start_angle),
      end_angle_(end_angle),
      direction_(std::move(direction)),
      format_(std::move(format)),
      total_angle_(std::abs(start_angle) + std::abs(end_angle)) {}

void _curved_text::draw() {
    if (text_.isEmpty()) return;
    if (holder_) holder_->destroy();
    letters_.clear();
    node* holder = add<node>();
    holder_ = holder;
    if (!format_) format_ = default_format();

    const double step = total_angle_ / double(text_.size());
    for (QChar c : text_) {
        node* clip = holder->add<node>();
        auto* field = clip->add<text_field>(*format_);
        field->set_box(LETTER_START_WIDTH, field->box_height());
        field->set_multiline(false);
        field->set_auto_size(auto_size::center);
        field->set_text(QString(c));
        field->move_to(-field->width() / 2, -field->height() / 2);
        if (showLetterBorder) {
            auto* border = clip->add<shape>();
            border->line(0, LETTER_BORDER_COLOR);
            border->draw_rect(field->x(), field->y(), field->width(), field->height());
        }
        letters_.push_back({clip, field, step});
    }

    const bool down = direction_ == DIRECTION_DOWN;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        double angle = start_angle_ + step * double(i + 1);
        node* clip = letters_[i].clip;
        if (down) {
            angle -= 180;
            clip->set_scale_y(-1);
        }
        clip->move_to(std::trunc(radius_ * std::cos(radians(angle - 90))),
                      std::trunc(radius_ * std::sin(radians(angle - 90))));
        clip->set_rotation(angle);
    }

    const rect b = holder->bounds_in(this);
    holder->move_to(-b.x, -b.y);
    if (down) holder->set_scale_x(-1);

    if (showCurve) {
        auto* curve = holder->add<shape>();
        curve->line(1, CURVE_COLOR, 1);
        curve->draw_circle(0, 0, radius_);
    }
}

}  // namespace korvel
