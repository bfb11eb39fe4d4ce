/*
 * Computes a canvas scale factor from the mode and the screen size, falling back to 1 when a
 * constant or a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (UiScaleMode == ScaleMode::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1.0f;
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float logWidth = std::log2(screen.x / ReferenceResolution.x);
    const float logHeight = std::log2(screen.y / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // At match 0.5, a width ratio of 4 and a height ratio of 1 give logs 2 and 0, so the factor is
    // 2.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace engine
