#include "_module_game/_ui/_tools/_drag_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_curved_text.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

constexpr double icon_box = 50;
constexpr double disc_radius = 50;
constexpr rgb disc_fill = 0xFFFFFF, disc_line = 0x999999;
constexpr double disc_line_px = 5;
constexpr double label_radius = 40;
constexpr double label_size = 15;
constexpr int label_length = 10;
constexpr double copy_alpha = 0.5;

double proportional(double design) { return _graphics::convert(design, design, {._proportional = true})._width; }

bool overlaps(const rect& a, const rect& b) {
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

_drag_ui::_drag_ui(element_ptr record, std::vector<handle<_item_recipient_ui>> slot_views, int current_slot_id,
                   bool placing)
    : record_(std::move(record)), slots_(std::move(slot_views)), current_slot_(current_slot_id), placing_(placing) {}

QString _drag_ui::padded_label(const QString& label) {
    QString text = label.toUpper();
    if (text.size() < label_length) {
        const QString pad(int(std::ceil((label_length - text.size()) / 2.0)), QLatin1Char(' '));
        text = pad + text + pad;
    }
    return text;
}

void _drag_ui::on_added_to_stage() {
    if (started_ || !record_) return;
    started_ = true;
    stage_ = stage_of();
    on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_drag_ui::icon_in);
    const QString path = QStringLiteral("_images/") + record_->_type.mid(1).toLower() + QStringLiteral("/") +
                         record_->_icon.toLower() + QStringLiteral(".png");
    _load_external_img(path, nullptr, {._pixel = proportional(icon_box)});
}

void _drag_ui::icon_in(const external_image& arrived) {
    if (_dragger || !stage_) return;
    auto* dragger = stage_->add<node>();
    _dragger = dragger;
    const double r = proportional(disc_radius);
    auto* disc = dragger->add<shape>();
    disc->line(disc_line_px, disc_line);
    disc->fill(disc_fill);
    disc->draw_circle(0, 0, r);
    if (own<node> icon = arrived.take()) {
        node* shown = dragger->add_child(std::move(icon));
        shown->move_to(-shown->width() / 2, -shown->height() / 2);
    }
    const double disc_height = dragger->height();
    text_format format{.font = QStringLiteral("font_main"), .size = proportional(label_size), .color = 0x000000};
    auto* label = dragger->add<_curved_text>(padded_label(record_->_label), proportional(label_radius), -90.0, 90.0,
                                             _curved_text::DIRECTION_UP, format);
    label->draw();
    label->move_to(-label->width() / 2, -disc_height / 2);
    dragger->on(pointer_events::DOWN, this,
                [this](event& press) { start_drag(static_cast<pointer_event&>(press).stage_point()); });

    build_copy();

    const double cx = screen_width() / 2.0;
    if (placing_) {
        dragger->move_to(cx, -dragger->height());
        tween::to(dragger, 1,
                  {.x = cx, .y = std::floor(0.15 * screen_height()), .ease = ease::quint_out, .owner = this});
    } else {
        start_drag(stage_->pointer());
    }
}

void _drag_ui::build_copy() {
    if (current_slot_ < 0 || current_slot_ >= int(slots_.size()) || !slots_[std::size_t(current_slot_)]) return;
    _item_recipient_ui* slot = slots_[std::size_t(current_slot_)].get();
    if (!slot->_recipient_properties) return;
    auto* copy = add<_item_recipient_ui>(slot->btn_properties(), true);
    mc_actual_recipient = copy;
    copy->_show_actions(false);
    copy->_update({._recipient = slot->_recipient_properties->_recipient, ._mode = {bar::ALL}, ._params = {}});
    copy->move_to(0, 0);
    copy->set_alpha(copy_alpha);
    copy->on(pointer_events::DOWN, this, [this](event&) { dispatch_custom(*this, ON_CLOSE_MENUES); });
}

void _drag_ui::start_drag(point at) {
    if (dropped_ || !_dragger || !stage_) return;
    tween::kill_of(_dragger.get());
    follow(at);
    if (dragging_) return;
    dragging_ = true;
    stage_->on(pointer_events::MOVE, this, &_drag_ui::on_move);
    stage_->on(pointer_events::UP, this, &_drag_ui::drop);
}

void _drag_ui::on_move(event& e) {
    if (!dragging_ || !_dragger) return;
    follow(static_cast<pointer_event&>(e).stage_point());
}

void _drag_ui::follow(point finger) {
    // The disc stays whole on the screen when the finger nears its edge.
    const double r = proportional(disc_radius) + disc_line_px / 2;
    const double w = screen_width(), h = screen_height();
    _dragger->move_to(std::clamp(finger.x, std::min(r, w / 2), std::max(w - r, w / 2)),
                      std::clamp(finger.y, std::min(r, h / 2), std::max(h - r, h / 2)));
}

void _drag_ui::end_drag() {
    dragging_ = false;
    if (stage_) stage_->off_owner(this);
}

void _drag_ui::drop(event& e) {
    end_drag();
    dropped_ = true;
    // The drop is judged where the finger lifts, though the disc is drawn
    // whole inside the screen.
    const point lifted = static_cast<pointer_event&>(e).stage_point();
    follow(lifted);
    rect disc = _dragger->bounds_in(nullptr);
    disc.x += lifted.x - _dragger->x();
    disc.y += lifted.y - _dragger->y();
    int target = -1;
    for (const auto& slot : slots_)
        if (slot && slot->btn_properties() && overlaps(slot->bounds_in(nullptr), disc))
            target = slot->btn_properties()->_id;
    if (mc_actual_recipient && mc_actual_recipient->btn_properties() &&
        overlaps(mc_actual_recipient->bounds_in(nullptr), disc))
        target = mc_actual_recipient->btn_properties()->_id;
    _dragger->destroy();
    raise_command(record_->_type, tool_call::release_drag{target});
}

void _drag_ui::on_destroy() {
    end_drag();
    if (_dragger) _dragger->destroy();
    if (mc_actual_recipient) {
        mc_actual_recipient->off_owner(this);
        mc_actual_recipient->destroy();
    }
    record_.reset();
    slots_.clear();
    _tool_view::on_destroy();
}

}  // namespace korvel
