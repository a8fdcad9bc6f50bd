#pragma once
// Filters that a node can carry: drawn when the node is painted into its cache.
// Sizes are in stage pixels and scale with the node.

#include "runtime/display/geometry.h"

#include <variant>
#include <vector>

namespace korvel {

struct glow_filter {
    rgb color = 0xFF0000;
    double alpha = 1;
    double blur_x = 6, blur_y = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const glow_filter&, const glow_filter&) = default;
};

struct drop_shadow_filter {
    double distance = 4;
    double angle = 45;  // degrees
    rgb color = 0x000000;
    double alpha = 1;
    double blur_x = 4, blur_y = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hide_object = false;
    friend bool operator==(const drop_shadow_filter&, const drop_shadow_filter&) = default;
};

struct blur_filter {
    double blur_x = 4, blur_y = 4;
    int quality = 1;
    friend bool operator==(const blur_filter&, const blur_filter&) = default;
};

// A blur along one direction, as a fast-moving thing leaves on the eye.
struct motion_blur_filter {
    double angle = 0;     // degrees, clockwise from the x axis
    double distance = 8;  // length of the smear in stage pixels
    friend bool operator==(const motion_blur_filter&, const motion_blur_filter&) = default;
};

using filter = std::variant<glow_filter, drop_shadow_filter, blur_filter, motion_blur_filter>;
using filter_list = std::vector<filter>;

}  // namespace korvel
