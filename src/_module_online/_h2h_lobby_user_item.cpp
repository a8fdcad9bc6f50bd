#include "_module_online/_h2h_lobby_user_item.h"

#include "_module_online/_h2h_words.h"
#include "_module_screen_menues/_front_layout.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_vocabulary_lists.h"

namespace korvel {
namespace {

namespace palette = front::palette;

constexpr double LEFT = 6, GAP = 8;
constexpr double BAR_H = _module_lobby_user_item::HEIGHT - 8;
constexpr double INVITE_W = 136, ANSWER_W = 96, BUTTON_H = 40;
constexpr double BADGE_W = 54, BADGE_H = 28;
// Right edges of the buttons, as shares of the screen width from the right.
constexpr double FAR_RIGHT = 0.02, SECOND_RIGHT = 0.23;

button_specs row_button(const QString& action, const QString& caption, double width, rgb top, rgb bottom) {
    const label_look_patch idle{._bg = {._width = width,
                                        ._height = BUTTON_H,
                                        ._line_stroke = 1,
                                        ._line_color = palette::brass,
                                        ._line_alpha = 0.8,
                                        ._start_color = top,
                                        ._end_color = bottom,
                                        ._radius = std::vector<double>{12, 12, 12, 12},
                                        ._type = id::GRADIENT},
                                ._textfield = {._font = QStringLiteral("font_main"),
                                               ._font_size = 19,
                                               ._color = palette::cream,
                                               ._align = text_align::center,
                                               ._label = caption,
                                               ._width = width - 10,
                                               ._height = 26}};
    return button_specs{._id = action,
                        ._mode = id::ADVANCED,
                        ._template = id::TEXT_CENTER,
                        ._activate_on_mouse_up = true,
                        ._activate_on_mouse_up_time = _module_lobby_user_item::TAP_MS,
                        ._fade_animation = true,
                        ._idle = idle,
                        ._disabled = {._bg = {._line_alpha = 0.3, ._start_color = 0x3A3A3A, ._end_color = 0x2A2A2A},
                                      ._textfield = {._color = 0x8A8A8A}}};
}

}  // namespace

_module_lobby_user_item::_module_lobby_user_item(const row_build& specs) : specs_(specs) {
    set_name(lobby_user_row_name);
}

row_template _module_lobby_user_item::row_class() {
    return {.name = lobby_user_row_name,
            .make = [](const row_build& b) { return make<_module_lobby_user_item>(b); },
            .held_near_view = true,
            .relay_click = relay_of(ON_LOBBY_ROW_CLICK)};
}

_list_row_data _module_lobby_user_item::room_entry(const game_user& user, int idx) {
    return {._idx = idx,
            ._label = user.name,
            ._params = std::make_shared<std::any>(lobby_room_user{._user_id = user.id, ._is_me = user.is_me}),
            ._ranking = user.rank().value_or(0)};
}

_list_row_data _module_lobby_user_item::invitation_entry(const game_invitation& invitation) {
    return {._idx = int(invitation.inviter.id),
            ._label = invitation.inviter.name,
            ._params = std::make_shared<std::any>(lobby_invitation{invitation})};
}

void _module_lobby_user_item::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

_button_regular* _module_lobby_user_item::add_button(const QString& action, const QString& caption,
                                                     double right_percent, double width) {
    const bool accept = action == h2h::ACCEPT, reject = action == h2h::REJECT;
    const rgb top = accept ? 0x2F6B3A : reject ? 0x7A2B2B : palette::walnut_hi;
    const rgb bottom = accept ? 0x1C4424 : reject ? 0x4E1A1A : palette::walnut;
    auto* b = add<_button_regular>(row_button(action, caption, width, top, bottom));
    const double right = layout::screen_width() * (1 - right_percent);
    b->move_to(right - b->width(), (layout::down(HEIGHT) - b->height()) / 2);
    b->_enabled(_enabled());
    b->on(ON_CLICK, this, [this, action](event&) {
        if (_enabled())
            dispatch_custom(*this, ON_LOBBY_ROW_CLICK,
                            lobby_row_click{._action = action, ._user = specs_._data._label});
    });
    return b;
}

void _module_lobby_user_item::build() {
    const bool room_row = specs_._item_mode == id::ROOM_USER_LIST;
    const double row_w = _graphics::DESIGN_WIDTH;
    auto* bar = add<_rectangle>(rectangle_specs{._width = row_w - 2 * LEFT,
                                                ._height = BAR_H,
                                                ._line_stroke = 1,
                                                ._line_color = palette::brass,
                                                ._line_alpha = 0.35,
                                                ._start_color = palette::panel,
                                                ._end_color = palette::ink,
                                                ._radius = {10, 10, 10, 10},
                                                ._type = id::GRADIENT});
    bar->move_to(layout::across(LEFT), layout::down((HEIGHT - BAR_H) / 2));
    bar->set_mouse_enabled(false);

    double buttons_left = row_w;
    if (room_row) {
        invite_ = add_button(h2h::INVITE, upper(_language::_get_text(h2h_text::H2H_INVITE)), FAR_RIGHT, INVITE_W);
        buttons_left = invite_->x() / layout::sw();
    } else if (specs_._item_mode == id::INVITATIONS_LIST) {
        accept_ = add_button(h2h::ACCEPT, QStringLiteral("ACCEPT"), SECOND_RIGHT, ANSWER_W);
        reject_ = add_button(h2h::REJECT, QStringLiteral("REJECT"), FAR_RIGHT, ANSWER_W);
        buttons_left = accept_->x() / layout::sw();
    }

    // The name bar ends where the buttons start; the rank badge sits at its right end.
    double name_end = buttons_left - GAP;
    if (room_row) {
        auto* badge = add<_rectangle>(rectangle_specs{._width = BADGE_W,
                                                      ._height = BADGE_H,
                                                      ._start_color = palette::brass,
                                                      ._end_color = 0xA87A2A,
                                                      ._radius = {8, 8, 8, 8},
                                                      ._type = id::GRADIENT});
        badge->set_name(QStringLiteral("_rank"));
        badge->move_to(layout::across(name_end - BADGE_W), layout::down((HEIGHT - BADGE_H) / 2));
        badge->set_mouse_enabled(false);
        auto* rank =
            add<_textfield>(textfield_patch{._font = QStringLiteral("font_main"),
                                            ._font_size = 17,
                                            ._color = palette::ink,
                                            ._align = text_align::center,
                                            ._label = QStringLiteral("#") + QString::number(specs_._data._ranking),
                                            ._width = BADGE_W - 4,
                                            ._height = 22});
        rank->move_to(badge->x() + (badge->width() - rank->width()) / 2,
                      badge->y() + (badge->height() - rank->height()) / 2);
        rank->set_mouse_enabled(false);
        name_end -= BADGE_W + GAP;
    }
    const double name_x = LEFT + 12;
    auto* name = add<_textfield>(textfield_patch{._font = QStringLiteral("font_main"),
                                                 ._font_size = 22,
                                                 ._color = palette::cream,
                                                 ._align = text_align::left,
                                                 ._label = QString(),
                                                 ._width = std::max(40.0, name_end - name_x),
                                                 ._height = 28});
    name->_text(specs_._data._label);
    name->move_to(layout::across(name_x), (layout::down(HEIGHT) - name->height()) / 2);
    name->set_mouse_enabled(false);
    name_ = name;
}

void _module_lobby_user_item::_enabled(bool on) {
    specs_._data._enabled = on;
    for (_button_regular* b : {invite_.get(), accept_.get(), reject_.get()})
        if (b) b->_enabled(on);
}

_button_regular* _module_lobby_user_item::button(const QString& action) const {
    if (action == h2h::INVITE) return invite_.get();
    if (action == h2h::ACCEPT) return accept_.get();
    if (action == h2h::REJECT) return reject_.get();
    return nullptr;
}

void _module_lobby_user_item::on_destroy() {
    for (_button_regular* b : {invite_.get(), accept_.get(), reject_.get()})
        if (b) {
            b->off_owner(this);
            b->destroy();
        }
    if (auto* n = name_.get()) n->destroy();
    _scroll_list_row::on_destroy();
}

}  // namespace korvel
