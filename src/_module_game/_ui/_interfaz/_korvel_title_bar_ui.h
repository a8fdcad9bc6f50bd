#pragma once
// The black title band across the top of the game screen (and the bonus
// round) with the title and a back icon; a press on the icon raises ON_EXIT.

#include "studio/_graphics.h"

namespace korvel {

class _textfield;
class clip;

class _korvel_title_bar_ui : public _graphics {
public:
    _korvel_title_bar_ui();
    // The back icon; a press on it raises ON_EXIT.
    clip* _back_btn() const { return back_.get(); }
    _textfield* title() const { return title_.get(); }

protected:
    void on_added_to_stage() override;

private:
    handle<clip> back_;
    handle<_textfield> title_;
    bool built_ = false;
};

}  // namespace korvel
