#pragma once
// The splash, the first screen of every run: the welcome picture, the logo on
// a glass panel and the credit lines for about seven seconds. At 7 s it
// restores the signed-in user and login mode of the last run and asks for the
// main menu. Its timeline belongs to the application, not to the screen: when
// the back key has already brought the menu, the user is still restored at
// 7 s and the request reaches nobody.

#include "_screen_holder.h"

namespace korvel {

class _module_welcome : public _screen_holder {
public:
    _module_welcome();

    QString actual_screen() const override;

    // Seconds from the screen's arrival on the stage.
    static constexpr double panel_in_at = 0.5, logo_in_at = 0.7, logo_out_at = 5, whiten_at = 6, hand_over_at = 7;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    void picture_arrived();
    void start_timeline();
    static void hand_over(const handle<_module_welcome>& screen);

    node* bg_ = nullptr;
    node* panel_ = nullptr;
    node* logo_ = nullptr;
    bool built_ = false;
};

}  // namespace korvel
