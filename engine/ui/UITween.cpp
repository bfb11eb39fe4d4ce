/*
 * Binds a component's getter and setter to a tween that has that same component as its owner, and
 * returns the tween's handle to the caller.
 */
#include "engine/ui/UITween.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The getters and setters hold the component itself: the tween is killed when it is destroyed.

TweenHandle UITween::AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    // The lambdas run after this call has returned, so they copy this pointer and hold nothing of
    // the stack frame.
    RectTransform* r = &rect;
    return Tween::To(
               rect, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
               end, duration)
        .SetSnapping(snapping);
}

TweenHandle UITween::Color(Graphic& graphic, engine::Color end, float duration) {
    Graphic* g = &graphic;
    return Tween::To(
        graphic, [g] { return g->GetColor(); }, [g](engine::Color c) { g->SetColor(c); }, end, duration);
}

TweenHandle UITween::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tween::ToAlpha(
        graphic, [g] { return g->GetColor(); }, [g](engine::Color c) { g->SetColor(c); }, endAlpha, duration);
}

} // namespace engine
