// The icons of the screens, drawn in code: a coloured badge with a white pictogram.
#pragma once

#include "engine/core/Color.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace IconArt {

enum class Mark {
    Note,
    Speaker,
    Vibrate,
    Blade,
    Pistol,
    Rifle,
    Rocket,
    Seeker,
    Crown,
    Star,
    Coin,
    Diamond,
    Play,
    ArrowUp,
    ArrowDown,
    Pip
};

// A 64 x 64 badge of the colour with the mark; crossed out with a slash when off.
std::shared_ptr<engine::Sprite> Icon(engine::Color badge, Mark mark, bool off = false, int count = 0);
// A colour from an even walk round the colour wheel, for lists of icons told apart by index.
engine::Color WheelColor(int index, int of);

} // namespace IconArt
