#include "runtime/device/sheet_button.h"

#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/text/text_field.h"

namespace korvel {

sheet_button::sheet_button(const QString& caption, std::function<void()> pressed, const sheet_button_look& look)
    : caption_(caption), pressed_(std::move(pressed)) {
    set_name(caption);
    auto* box = add<shape>();
    box->fill(look.fill);
    box->draw_round_rect(0, 0, look.width, look.height, look.height / 4);
    auto* label = add<text_field>(
        text_format{.size = look.caption_size, .color = look.caption, .bold = true, .align = text_align::center});
    label->set_box(look.width, look.height);
    label->set_text(caption);
    label->set_y((look.height - label->text_height()) / 2 - text_gutter);
    label->set_mouse_enabled(false);
    on(pointer_events::CLICK, this, [this](event&) {
        if (pressed_) pressed_();
    });
}

}  // namespace korvel
