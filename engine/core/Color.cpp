// Colour conversion to bytes.
#include "engine/core/Color.h"

namespace engine {

namespace {

std::uint8_t ToByte(float c) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c) * 255.0f));
}

} // namespace

Color32 Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

} // namespace engine
