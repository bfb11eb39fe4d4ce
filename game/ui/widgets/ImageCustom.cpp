#include "game/ui/widgets/ImageCustom.h"

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {
// Above this fill the gauge counts as full and leaves the gray look; at it the keyword is left as is.
constexpr float FullFill = 0.99f;
} // namespace

void ImageCustom::Awake() {
    engine::Image::Awake();
    FetchReferences();
    if (const engine::RectTransform* rt = GetRectTransform()) cachedRect = rt->GetRect();
}

void ImageCustom::FetchReferences() {
    engine::Transform& own = GetTransform();
    if (!markerTransform && own.ChildCount() > 0) markerTransform = own.GetChild(0);
    if (!ownImage) ownImage = GetComponent<engine::Image>();
    if (!markerImage && markerTransform)
        markerImage = markerTransform->GetGameObject().GetComponent<engine::Image>();
}

void ImageCustom::OnValueChanged() {
    FetchReferences();
    if (cachedRect.Width <= 0 || cachedRect.Height <= 0)
        if (const engine::RectTransform* rt = GetRectTransform()) cachedRect = rt->GetRect();

    const float fill = FillAmount();
    if (markerTransform) {
        engine::Vector3 p = markerTransform->LocalPosition();
        p.y = cachedRect.YMin() + (cachedRect.YMax() - cachedRect.YMin()) * fill;
        markerTransform->SetLocalPosition(p);
    }
    if (markerImage) {
        // Steep on purpose: opaque over almost the whole gauge, fading only within about 0.03 of
        // either end. The alpha is kept to a colour's range.
        const float a = 1.0f - std::fabs(2.0f * fill - 1.0f);
        engine::Color c = markerImage->GetColor();
        c.a = engine::Mathf::Clamp01(255.0f * a * a);
        markerImage->SetColor(c);
    }

    engine::Material* material = ownImage ? ownImage->GetMaterial().get() : nullptr;
    if (!material) return;
    if (!isUsingGrayMat)
        material->DisableKeyword(GrayKeyword);
    else if (fill < FullFill)
        material->EnableKeyword(GrayKeyword);
    else if (fill > FullFill)
        material->DisableKeyword(GrayKeyword);
}
