// The drawing tests' scene: a floor of boxes under a follow-style camera, a unit with its vision cone, a
// light, a shot line and a particle burst, and an overlay with a title text, a filled bar and a button.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Button;
class Camera;
class Text;
class Image;
class GameObject;
} // namespace engine

namespace draw_test {

// Colours the tests look for.
inline constexpr engine::Color ConeColor{1.0f, 0.15f, 0.1f, 0.55f};
inline constexpr engine::Color ButtonColor{0.13f, 0.7f, 0.33f, 1.0f};
inline constexpr engine::Color TitleColor{1.0f, 0.85f, 0.2f, 1.0f};

struct DrawScene {
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GameObject> unit;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> buttonLabel;
    // Where the cone points from the unit (world, on the floor).
    engine::Vector3 coneDirection;
    float coneLength = 0;
    // Clicks of the button so far.
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

// Builds the scene in the current engine.
DrawScene BuildDrawScene();

} // namespace draw_test
