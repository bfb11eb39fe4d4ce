// White sprites made in code for the interface (tinted by each graphic's colour): a plain square,
// rounded rectangles with a nine-slice border, circles and rings, with anti-aliased edges. Each shape is
// drawn once; asking again for the same one gives the same sprite.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

struct SpriteShapes {
    // A small opaque square; stretched or sliced it draws a plain rectangle.
    static std::shared_ptr<Sprite> Square(int size = 4);
    // A rounded rectangle whose border (the corner radius on every side) keeps the corners round when
    // the image is sliced to any size.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius);
    static std::shared_ptr<Sprite> Circle(int diameter);
    // A circle outline of the given line thickness.
    static std::shared_ptr<Sprite> Ring(int diameter, int thickness);
};

} // namespace engine
