// Sets its canvas's scale factor: constant, or scaled so a reference resolution fits the screen.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    float ScaleFactor = 1.0f;
    Vector2 ReferenceResolution{800.0f, 600.0f};
    // 0 matches the width, 1 the height, between blends them logarithmically.
    float MatchWidthOrHeight = 0.0f;
    float ReferencePixelsPerUnit = 100.0f;

    // The factor for a screen of that size.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

} // namespace engine
