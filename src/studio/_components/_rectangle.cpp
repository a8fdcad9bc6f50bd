#include "studio/_components/_rectangle.h"

#include "runtime/display/shape.h"

namespace korvel {

namespace {

gradient_fill top_to_bottom(point from, point to, rgb start, double start_alpha, rgb end, double end_alpha) {
    gradient_fill g;
    g.type = gradient_fill::kind::linear;
    g.from = from;
    g.to = to;
    g.stops = {{0, start, start_alpha}, {1, end, end_alpha}};
    return g;
}

void outline(shape& s, double stroke, rgb color, double alpha) {
    if (alpha > 0)
        s.line(stroke, color, alpha);
    else
        s.no_line();
}

}  // namespace

_rectangle::_rectangle(rectangle_specs specs, const _responsive_specs& responsive)
    : specs_(std::move(specs)),
      responsive_(
          over({._enabled = true, ._proportional = false, ._template = id::TAKE_MIN, ._orientation_scale = id::FIXED},
               responsive)) {
    // Rectangles always convert with the orientation-dependent factors.
    responsive_._ignore_orientation = false;
    drawing_ = add<shape>();
}

void _rectangle::on_added_to_stage() {
    if (drawn_) return;
    drawn_ = true;
    const converted_size size = convert(specs_._width, specs_._height, responsive_);
    for (double& r : specs_._radius) r = convert(r, r, responsive_)._height;
    const auto radius = [this](std::size_t i) { return i < specs_._radius.size() ? specs_._radius[i] : 0.0; };
    const corner_radii corners{
        .top_left = radius(0), .top_right = radius(1), .bottom_right = radius(3), .bottom_left = radius(2)};
    if (specs_._type == id::SOLID) {
        drawing_->fill(specs_._start_color, specs_._start_alpha);
    } else if (specs_._type == id::GRADIENT) {
        drawing_->fill(top_to_bottom({0, 0}, {0, double(size._height)}, specs_._start_color, specs_._start_alpha,
                                     specs_._end_color, specs_._end_alpha));
    } else {
        return;
    }
    outline(*drawing_, specs_._line_stroke, specs_._line_color, specs_._line_alpha);
    drawing_->draw_round_rect(0, 0, size._width, size._height, corners);
}

_circle::_circle(circle_specs specs, const _responsive_specs& responsive)
    : specs_(std::move(specs)),
      responsive_(
          over({._enabled = true, ._ignore_orientation = false, ._proportional = false, ._template = id::TAKE_MIN},
               responsive)) {
    drawing_ = add<shape>();
}

void _circle::on_added_to_stage() {
    if (drawn_) return;
    drawn_ = true;
    const converted_size size = convert(specs_._radio, specs_._radio, responsive_);
    const double r = size._width;
    if (specs_._type == id::SOLID) {
        drawing_->fill(specs_._start_color, specs_._start_alpha);
    } else if (specs_._type == id::GRADIENT) {
        // The upper half keeps the start colour; the lower half runs to the end
        // colour, which it reaches the converted height below the centre.
        drawing_->fill(top_to_bottom({r, r}, {r, r + size._height}, specs_._start_color, specs_._start_alpha,
                                     specs_._end_color, specs_._end_alpha));
    } else {
        return;
    }
    outline(*drawing_, specs_._line_stroke, specs_._line_color, specs_._line_alpha);
    drawing_->draw_circle(r, r, r);
}

}  // namespace korvel
