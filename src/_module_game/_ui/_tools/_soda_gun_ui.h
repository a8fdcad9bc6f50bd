#pragma once
// The soda gun: eight buttons, one soda each, that pour while held. A press
// and its release give one `turn_on` and one `turn_off`, wherever the finger
// is lifted; a release without a press does nothing.

#include "_module_game/_ui/_tools/_tool_view.h"
#include "_module_game/_ui/_tools/_view_sounds.h"

namespace korvel {

class _soda_gun_ui : public _tool_view {
public:
    _soda_gun_ui();

    // The button clip of that content (the last one), else `_btn_0`.
    clip* _get_button_id_by_content(const QString& content) const;
    // The content id of a button, by its index 0 to 7.
    static const QString& content_of(int button);
    _graphics* gun() const { return _soda_gun.get(); }
    bool pouring() const { return pressed_; }

protected:
    void on_destroy() override;

private:
    void on_button_press(int button);
    void on_release(event& e);

    handle<_graphics> _soda_gun;
    bool pressed_ = false;
    _view_sounds sounds_;
};

}  // namespace korvel
