#pragma once
// The two drawn shapes of the widget kit. _rectangle is the background of
// every label and button, of text inputs, dialogs, panels, list rows and
// scroll bars; _circle draws a round disc. Both are given in design units and
// draw themselves once, when they first reach the stage, at the size the
// layout rule gives for the screen at that moment. After drawing, their width
// and height are the drawing's; an owner may set them to stretch it.

#include "studio/_graphics.h"

namespace korvel {

class shape;

class _rectangle : public _graphics {
public:
    explicit _rectangle(rectangle_specs specs = {}, const _responsive_specs& responsive = {});

    // The specs; once drawn, the corner radii are the converted ones.
    const rectangle_specs& specs() const { return specs_; }
    // Shapes are never redrawn; these exist for owners that call them on any widget.
    void _update_responsive() {}

protected:
    void on_added_to_stage() override;

private:
    rectangle_specs specs_;
    _responsive_specs responsive_;
    shape* drawing_ = nullptr;
    bool drawn_ = false;
};

// A disc of radius `_radio`; its bounding box starts at the shape's origin.
struct circle_specs {
    double _radio = 300;
    double _line_stroke = 1;
    rgb _line_color = 0x000000;
    double _line_alpha = 1;
    rgb _start_color = 0xFFFFFF;
    rgb _end_color = 0x000000;
    double _start_alpha = 1;
    double _end_alpha = 1;
    QString _type = id::GRADIENT;
};

class _circle : public _graphics {
public:
    explicit _circle(circle_specs specs = {}, const _responsive_specs& responsive = {});

    const circle_specs& specs() const { return specs_; }
    void _update_responsive() {}

protected:
    void on_added_to_stage() override;

private:
    circle_specs specs_;
    _responsive_specs responsive_;
    shape* drawing_ = nullptr;
    bool drawn_ = false;
};

}  // namespace korvel
