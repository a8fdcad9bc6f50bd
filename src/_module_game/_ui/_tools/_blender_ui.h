#pragma once
// The blender in the hand: the close-up of the blender jar with its contents
// and action buttons, plus the blender's own switch and pour button. The
// regular blender blends while its switch is held, the deluxe one until the
// switch is pressed again; while it blends the blades and the drink churn and
// the jar shakes. The blender's sound belongs to the game view, which keeps
// one instance playing while the blend runs, also while this view is
// replaced.

#include "_module_game/_ui/_tools/_tool_view.h"

namespace korvel {

class _item_recipient_ui;
class _recipients_graphics_ui;

class _blender_ui : public _tool_view {
public:
    explicit _blender_ui(element_ptr slot_record, bool showAsTool = false);

    // The wrapped close-up; hosts draw it with _update before wiring the switch.
    _item_recipient_ui* _blender() const { return _blender_view.get(); }
    const QString& state() const { return _actual_state; }
    void _state(const QString& v) { _actual_state = v; }
    void _init_turn_on_button();
    void _init_click_to_pour_button();
    void turn_on_off(event* e = nullptr);
    void turn_on(event* e = nullptr);
    void turn_off(event* e = nullptr);
    void _animation_pouring(int slot_id = 2) override;
    void _animation_stop_pouring() override;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    _recipients_graphics_ui* vessel() const;
    void on_switch_release(event& e);
    void on_pour_press(event& e);
    void on_pour_release(event& e);
    void stop_pour_listeners();

    element_ptr record_;
    bool show_as_tool_ = false;
    bool built_ = false;
    QString _actual_state;
    QString _type;
    int _pixel_tiembla = 0;
    handle<_item_recipient_ui> _blender_view;
    std::shared_ptr<link> jitter_;
    bool switch_release_listening_ = false;
    bool pour_pressed_ = false;
};

}  // namespace korvel
