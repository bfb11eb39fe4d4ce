// Tweens of user-interface values, owned by the component they animate so that they die with it:
// a rect's anchored position, a graphic's colour and its alpha alone.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Graphic;
class RectTransform;

class UITween {
public:
    static TweenHandle AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
    static TweenHandle Color(Graphic& graphic, engine::Color end, float duration);
    // Only the alpha; the other channels are read again at every step, so they may change meanwhile.
    static TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
};

} // namespace engine
