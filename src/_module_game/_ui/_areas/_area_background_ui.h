#pragma once
// The full-screen picture behind the bar: the practice bar, the career
// level's venue or the recipe manager's room, chosen by the game mode. The
// game view waits for its picture (ON_LOAD_EXTERNAL_IMG_COMPLETE) before it
// lays out and shows the rest of the scene. A click on it where nothing lies
// above raises ON_CLOSE_MENUES, on which the game view closes the open menus.
//
// A picture that cannot be loaded raises ON_LOAD_EXTERNAL_IMG_COMPLETE all the
// same, with no picture, so that the bar is revealed over the dark panel.

#include "studio/_graphics.h"

namespace korvel {

class picture;

class _area_background_ui : public _graphics {
public:
    _area_background_ui() = default;

    // The picture name of the game mode in the settings.
    static QString picture_name();
    // The file of a picture name, under the assets.
    static QString picture_path(const QString& name);

    void _create_background(const QString& name);
    node* picture_container() const { return container_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void picture_arrived(picture* shown);
    void clicked(event& e);
    void fall_back();

    handle<node> container_;
    bool built_ = false;
    bool arrived_ = false;
};

}  // namespace korvel
