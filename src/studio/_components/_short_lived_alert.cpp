#include "studio/_components/_short_lived_alert.h"

#include "runtime/core/application.h"
#include "runtime/motion/tween.h"

#include <algorithm>

namespace korvel {

namespace {

// The toasts on screen; each leaves when it is removed.
struct live_alerts {
    std::vector<own<_short_lived_alert>> all;
    // A toast that ends with the game forgets itself here: let it find an empty list.
    ~live_alerts() { auto ending = std::move(all); }
};

void forget(const _short_lived_alert* a) {
    if (!application::exists()) return;
    auto& all = application::current().single<live_alerts>().all;
    std::erase_if(all, [a](const auto& o) { return o.get() == a; });
}

}  // namespace

rectangle_patch _short_lived_alert::default_box() {
    return {._width = 350,
            ._height = 50,
            ._line_stroke = 2,
            ._line_color = 0xFFFFFF,
            ._line_alpha = 0.5,
            ._start_color = 0x000000,
            ._start_alpha = 0.8,
            ._radius = {10, 10, 10, 10}};
}

textfield_patch _short_lived_alert::default_text() {
    return {._font = QStringLiteral("font_main"),
            ._font_size = 18,
            ._border = false,
            ._color = 0xFFFFFF,
            ._align = text_align::center,
            ._label = QString(),
            ._multiline = false,
            ._wordWrap = false,
            ._width = 350,
            ._height = 20};
}

handle<_short_lived_alert> _short_lived_alert::show(const alert_specs& specs) {
    if (!specs._stage) return {};
    auto made = make<_short_lived_alert>(specs);
    handle<_short_lived_alert> shown = made.get();
    application::current().single<live_alerts>().all.push_back(std::move(made));
    shown->put_up(specs);
    return shown;
}

_short_lived_alert::_short_lived_alert(const alert_specs&) {}

void _short_lived_alert::put_up(const alert_specs& specs) {
    rectangle_patch box = default_box();
    merge_into(box, specs._bg);
    // One level deep: given corners replace the toast's corners whole.
    if (!specs._bg._radius.empty()) box._radius = specs._bg._radius;
    textfield_patch text = default_text();
    merge_into(text, specs._textfield);

    auto* label =
        specs._stage->add<_label_regular>(label_specs{._template = specs._template, ._bg = box, ._textfield = text});
    label_ = label;
    label->set_x(label->_get_converted_pos({._px = QStringLiteral("0%"), ._bound = id::center_X}));
    label->set_y(label->_get_converted_pos({._px = specs._pos_y, ._bound = id::from_T}));
    tween::to(label, FADE_SECONDS,
              {.alpha = 0, .delay = specs._time, .ease = ease::quint_out, .owner = this, .on_complete = [this] {
                   destroy();
               }});
}

void _short_lived_alert::on_destroy() {
    // Forgetting the toast drops its owner, which destroys it again from in here.
    if (ending_) return;
    ending_ = true;
    if (label_) label_->destroy();
    label_.reset();
    _graphics::on_destroy();
    forget(this);
}

}  // namespace korvel
