// The explicit mark for a callback holder made without an owner (a tween or a listener that no scene
// object's death should end). Owned is the default everywhere; this is spelled out where it is not.
#pragma once

namespace engine {

struct UnownedTag {
    explicit constexpr UnownedTag() = default;
};
inline constexpr UnownedTag Unowned{};

} // namespace engine
