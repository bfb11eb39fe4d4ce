// The builders and colours the menu screens share: rounded boxes, labels, icons, buttons and scale tweens.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/widgets/VelmoraTweenScale.h"

#include <functional>
#include <memory>
#include <string>

namespace MenuKit {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace Look {
inline const Color Shade{0.0f, 0.0f, 0.0f, 0.62f};
inline const Color Window{0.12f, 0.13f, 0.18f, 1.0f};
// Fully opaque, since the character panel's frame must hide whatever lies behind it.
inline const Color Solid{0.12f, 0.13f, 0.18f, 1.0f};
// Light, so text on it uses the dark BuyText rather than Title, which would hardly show.
inline const Color Plate{0.93f, 0.94f, 0.96f, 1.0f};
inline const Color Title{0.95f, 0.96f, 1.0f, 1.0f};
inline const Color Muted{0.62f, 0.66f, 0.75f, 1.0f};
inline const Color Button{0.22f, 0.55f, 0.95f, 1.0f};
inline const Color Buy{0.98f, 0.74f, 0.15f, 1.0f};
inline const Color BuyText{0.25f, 0.16f, 0.02f, 1.0f};
inline const Color Diamond{0.62f, 0.32f, 0.95f, 1.0f};
inline const Color Ad{0.22f, 0.70f, 0.35f, 1.0f};
// At 0.72 alpha, 28% of the button's face still shows through.
inline const Color Dim{0.08f, 0.08f, 0.10f, 0.72f};
inline const Color Owned{0.25f, 0.80f, 0.40f, 1.0f};
} // namespace Look

// Made on the first call and shared by every rounded box. The 14 unit corners leave a 20 unit
// middle of the 48 to stretch.
inline std::shared_ptr<engine::Sprite> Rounded() {
    static std::shared_ptr<engine::Sprite> sprite = engine::SpriteShapes::RoundedRect(48, 48, 14);
    return sprite;
}

// Placed by its centre's offset from the parent's centre.
inline RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size) {
    return UiKit::Rect(name, parent, {0.5f, 0.5f}, at, size);
}

inline RectTransform* FullScreen(const std::string& name, RectTransform* parent) {
    return UiKit::Stretched(name, parent);
}

// Adds the Image that gives a rectangle its face. Touches pass through by default, so decoration
// never blocks a button beneath it; pass takesTouches for anything that is pressed or must shield
// what it covers.
inline engine::Image* Fill(RectTransform* rt, Color color, bool rounded = true, bool takesTouches = false) {
    auto* image = rt->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(rounded ? Rounded() : engine::SpriteShapes::Square());
    // Sliced drawing keeps the corners at their own size when the box is stretched; the plain
    // square has no corners to protect.
    if (rounded) image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->RaycastTarget = takesTouches;
    return image;
}

inline engine::Image* Box(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size,
                          Color color, bool rounded = true, bool takesTouches = false) {
    return Fill(Rect(name, parent, at, size), color, rounded, takesTouches);
}

inline engine::Text* Label(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size,
                           std::string text, int fontSize, Color color,
                           TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    return UiKit::AddText(*Rect(name, parent, at, size), std::move(text), fontSize, color, align, bold);
}

// The sprite may be left null and set later, as the character panel does with its skill icons. The
// rectangle is square, so preserving the aspect fits an oblong sprite inside it undistorted. Icons
// ignore touches, which lets a press on one reach the button under it.
inline engine::Image* IconImage(const std::string& name, RectTransform* parent, Vector2 at, float size,
                                std::shared_ptr<engine::Sprite> sprite = nullptr) {
    auto* image = Rect(name, parent, at, {size, size})->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->RaycastTarget = false;
    return image;
}

// A rounded button that runs `onClick` (owned by `owner`); its label, when given, in the middle.
inline engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size,
                                  Color color, const engine::Object& owner, std::function<void()> onClick,
                                  const std::string& text = "", Color textColor = Look::Title,
                                  int fontSize = 26) {
    RectTransform* rt = Rect(name, parent, at, size);
    // The face must take touches, because the Button is pressed through this image.
    Fill(rt, color, true, true);
    auto* button = rt->GetGameObject().AddComponent<engine::Button>();
    // The listener is registered under the owner, not the button. Callbacks here capture a raw
    // pointer to their panel, so the owner passed should be that same object.
    button->OnClick.AddListener(owner, std::move(onClick));
    // Without text no label object is made, leaving the face free for the caller's own contents,
    // such as the price and icon of the buy buttons.
    if (!text.empty())
        Label("Label", rt, {0, 0}, size, text, fontSize, textColor, TextAnchor::MiddleCenter, true);
    return button;
}

// Only adds and configures the tween; starting it is left to the component or the caller.
inline VelmoraTweenScale* ScaleTween(GameObject& go, Vector3 from, Vector3 to, float seconds,
                                     engine::Ease ease) {
    auto* tween = go.AddComponent<VelmoraTweenScale>();
    tween->StartScale = from;
    tween->EndScale = to;
    tween->Duration = seconds;
    tween->EaseType = ease;
    // Menus must keep animating when the game is paused by a time scale of zero.
    tween->IgnoreTimeScale = true;
    return tween;
}

// Returns null when there is no ResourceManager, so callers check before reading a sprite. The
// pointer leads into the manager itself and must not be kept beyond its life.
inline const ResourceUITexBundle* Icons() {
    const ResourceManager* resources = ResourceManager::Instance();
    return resources ? &resources->ResUITexBundle : nullptr;
}

} // namespace MenuKit
