#pragma once
// The shaker tin and the strainer as they sit on a recipient. The recipient
// view builds, scales and places them; the player drags one off: dropped 100
// units or more from its place it asks to be taken off (ON_UI_UPDATE_ACCESORY
// with "#_REMOVE_ACCESORY"), closer it snaps back.

#include "studio/_graphics.h"

namespace korvel {

class _accessory_ui : public _graphics {
public:
    // "#_SHAKER_TIN" or "#_STRAINER".
    const QString& accessory_name() const { return name_; }
    // The picture, at (0, 0) at rest.
    _graphics* icon() const { return icon_.get(); }
    bool dragging() const { return dragging_; }

protected:
    _accessory_ui(QString name, QString icon_clip);
    // Where the icon goes under the pointer, in this view's coordinates.
    virtual point grip(point pointer) const = 0;
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void on_press(event& e);
    void on_move(event& e);
    void on_release(event& e);
    void end_drag();

    QString name_;
    QString icon_clip_;
    handle<_graphics> icon_;
    point grab_offset_{};
    bool dragging_ = false;
};

class _strainer_ui : public _accessory_ui {
public:
    // The full drawing in a close-up, its small icon on a slot.
    explicit _strainer_ui(bool showAsTool = true);

protected:
    point grip(point pointer) const override { return pointer; }
};

class _shaker_tin_ui : public _accessory_ui {
public:
    // The deluxe tin in practice and career, the regular one elsewhere.
    _shaker_tin_ui();

protected:
    point grip(point pointer) const override;
};

}  // namespace korvel
