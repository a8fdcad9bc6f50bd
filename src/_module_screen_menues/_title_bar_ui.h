#pragma once
// The bar across the top of the front screens: the product title in the
// middle and a back button at the left. It decides nothing; its owner hears
// ON_EXIT {} on every press of the back button and decides what going back
// means (leaving the application, going home, a question first).
//
// The parts are built when the bar reaches the stage, so an owner hides the
// back button or picks its frame ("_exit", "_home") after adding the bar.

#include "studio/_graphics.h"

namespace korvel {

class _title_bar_ui : public _graphics {
public:
    _title_bar_ui();

    // The back button clip, null until the bar is on the stage.
    clip* back_btn() const { return back_.get(); }
    // Shows or hides the back button; a hidden button takes no press.
    void _show_back(bool value);

protected:
    void on_added_to_stage() override;

private:
    void build();
    void on_back();

    handle<clip> back_;
    bool built_ = false;
    bool show_back_ = true;
};

}  // namespace korvel
