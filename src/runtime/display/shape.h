#pragma once
// A node that holds vector drawing: rectangles with per-corner radii, circles,
// ellipses, lines and free paths, filled flat or with a linear or radial
// gradient and optionally outlined. What is drawn next takes the fill and line
// set last. Outlines do not count towards the measured size.

#include "runtime/display/node.h"

#include <memory>
#include <vector>

namespace korvel {

struct gradient_stop {
    double at = 0;  // 0 to 1 along the gradient
    rgb color = 0;
    double alpha = 1;
    friend bool operator==(const gradient_stop&, const gradient_stop&) = default;
};

struct gradient_fill {
    enum class kind { linear, radial };
    kind type = kind::linear;
    std::vector<gradient_stop> stops;
    point from;         // linear: start of the axis; radial: the centre
    point to;           // linear: end of the axis
    double radius = 0;  // radial
    point focal;        // radial: the bright point (default: the centre)
    bool has_focal = false;

    // A gradient across a box, as the artists lay them out: a linear one runs
    // along `degrees` through the box's centre, a radial one fills the box.
    static gradient_fill across(kind type, const rect& box, std::vector<gradient_stop> stops, double degrees = 0);
};

struct corner_radii {
    double top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
};

struct shape_data;

class shape : public node {
public:
    shape();
    ~shape() override;

    // Removes every drawing and resets fill and line.
    void clear();
    // The fill of what is drawn next.
    void fill(rgb color, double alpha = 1);
    void fill(const gradient_fill& gradient);
    void no_fill();
    // The outline of what is drawn next; thickness 0 is the thinnest visible line.
    void line(double thickness, rgb color, double alpha = 1);
    void line(double thickness, const gradient_fill& gradient);
    void no_line();

    void draw_rect(double x, double y, double w, double h);
    void draw_round_rect(double x, double y, double w, double h, double radius);
    void draw_round_rect(double x, double y, double w, double h, const corner_radii& radii);
    void draw_circle(double cx, double cy, double r);
    void draw_ellipse(double x, double y, double w, double h);
    void draw_line(double x1, double y1, double x2, double y2);
    void draw_polygon(const std::vector<point>& corners);
    // A free path: start, straight and curved segments, close.
    void path_start(double x, double y);
    void path_line(double x, double y);
    void path_curve(double control_x, double control_y, double x, double y);
    void path_close();

    rect content_bounds() const override;

protected:
    void paint_content(QPainter& painter) override;
    bool has_content() const override;
    rect ink_bounds() const override;
    bool hit_content(point local) const override;
    std::optional<solid_box> solid_rect() const override;
    std::optional<flat_box> flat_rect() const override;
    bool drawn_each_paint() const override;

private:
    void begin_item();
    std::unique_ptr<shape_data> d_;
};

}  // namespace korvel
