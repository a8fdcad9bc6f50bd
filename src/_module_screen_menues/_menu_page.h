#pragma once
// A page of the main menu (root, play, settings, about). The holder makes it
// without arguments and adds it; the page builds itself on the stage, asks
// for screens with ON_CHANGE_SCREEN {_btn}, and plays its exit animation when
// the holder is about to replace it.

#include "studio/_graphics.h"

namespace korvel {

class _menu_page : public _graphics {
public:
    // Runs the page's exit animation; a page without one does nothing.
    virtual void _exit_anim() {}

protected:
    void on_added_to_stage() override {
        if (built_) return;
        built_ = true;
        build();
    }
    virtual void build() = 0;

    // Asks the holder for a screen or page.
    void ask_for(const QString& screen_id);

private:
    bool built_ = false;
};

// Slides each node out to the left (its right edge at the screen's left
// edge), 0.5 s with a back-in ease, the n-th after n × `stagger` seconds.
void slide_out_left(const std::vector<node*>& nodes, double stagger = 0.2);

}  // namespace korvel
