#pragma once
// Pixel memory for the painter's cached images. A screen that is left lets
// go of its large images just before the next screen draws its own, mostly
// of the same sizes (the backgrounds, the full-width panels); drawn into
// fresh memory, each of those faults in one page at a time. A large buffer
// let go is kept for the next image that fits it, and freed once a paint has
// begun and ended without taking it, so that the memory held never outlasts
// the frame after it was let go. Private to the runtime.

#include <QImage>
#include <cstddef>

namespace korvel {

// A premultiplied ARGB image of that size, every pixel transparent; a null
// image when the size is empty.
QImage clear_image(int width, int height);

// Frees the buffers kept since before the last paint began; called as each paint begins.
void let_go_of_unused_image_memory();

// Bytes of pixel memory kept for the next images, not held by any image.
std::size_t kept_image_memory();

}  // namespace korvel
