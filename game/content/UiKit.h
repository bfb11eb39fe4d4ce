// The smallest builders the screen templates share: a rect placed at one anchor point of its parent, a
// rect that fills its parent, and text put on a rect.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace UiKit {

// Anchored at one point of the parent (0..1 each way), placed by its centre's offset from it.
inline engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent, engine::Vector2 anchor,
                                   engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Fills its parent.
inline engine::RectTransform* Stretched(const std::string& name, engine::RectTransform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

// A text on the rect that lets touches through.
inline engine::Text* AddText(engine::RectTransform& rt, std::string text, int fontSize, engine::Color color,
                             engine::TextAnchor align, bool bold) {
    auto* label = rt.GetGameObject().AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetAlignment(align);
    label->SetColor(color);
    label->RaycastTarget = false;
    return label;
}

} // namespace UiKit
