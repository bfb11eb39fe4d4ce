/*
 * Builds the full-screen view of the local ad network and keeps it matching the network's AdPanel.
 * Awake creates the objects once; Update then reads the panel each time and switches the view, the
 * texts and the close button. Presses go the other way, to PressAd and PressClose, and their
 * effect shows at the next Refresh. The panel holds no advertisement state of its own.
 */
#include "engine/services/LocalAdNetworkPanel.h"

#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Anchors at opposite corners with a zero size delta make the box follow its parent's size.
RectTransform* Stretched(const char* name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

// A box anchored at a point of its parent (0..1 on each axis).
RectTransform* Anchored(const char* name, RectTransform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Labels do not take presses, so a press on the "X" is left to the close button it lies on.
Text* Label(RectTransform* rt, int size, Color color) {
    Text* text = rt->GetGameObject().AddComponent<Text>();
    text->SetFontSize(size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->RaycastTarget = false;
    return text;
}

} // namespace

// The root has no parent and is kept across scene loads, so the panel outlives the scene it was
// made in. The network must not be null: Refresh uses it without a check.
LocalAdNetworkPanel* LocalAdNetworkPanel::Create(std::shared_ptr<LocalAdNetwork> network) {
    RectTransform* root = RectTransform::Create("LocalAdNetworkPanel");
    root->GetGameObject().MarkDontDestroyOnLoad();
    return root->GetGameObject().AddComponent<LocalAdNetworkPanel>(std::move(network));
}

LocalAdNetworkPanel::LocalAdNetworkPanel(std::shared_ptr<LocalAdNetwork> network)
    : network_(std::move(network)) {}

// A RectTransform or Canvas already on the object is reused, so the component also works on an
// object that Create did not make.
void LocalAdNetworkPanel::Awake() {
    auto* root = GetComponent<RectTransform>();
    if (!root) root = GetGameObject().AddComponent<RectTransform>();
    Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (!canvas) canvas = GetGameObject().AddComponent<Canvas>();
    canvas->SortingOrder = SortingOrder;

    // Everything visible hangs below this child, so hiding it leaves the root, where this
    // component sits, active to show it again.
    RectTransform* view = Stretched("Advertisement", root);
    view_ = Handle<GameObject>(&view->GetGameObject());
    auto* background = view->GetGameObject().AddComponent<Image>();
    background->SetSprite(SpriteShapes::Square());
    background->SetColor(Color(0.08f, 0.09f, 0.14f, 1.0f));
    // The background is itself the button, so a press anywhere on it counts as a press on the
    // advertisement. The listener is owned by this component, whose pointer the lambda captures.
    view->GetGameObject().AddComponent<Button>()->OnClick.AddListener(*this, [this] { network_->PressAd(); });

    auto* frame = Anchored("Placeholder", view, {0.5f, 0.5f}, {0.0f, 80.0f}, {560.0f, 560.0f})
                      ->GetGameObject()
                      .AddComponent<Image>();
    frame->SetSprite(SpriteShapes::RoundedRect(64, 64, 16));
    frame->SetType(Image::Type::Sliced);
    frame->SetColor(Color(0.22f, 0.42f, 0.78f, 1.0f));
    frame->RaycastTarget = false;

    title_ = Handle<Text>(
        Label(Anchored("Title", view, {0.5f, 0.5f}, {0.0f, 80.0f}, {520.0f, 200.0f}), 40, Color::White()));
    countdown_ =
        Handle<Text>(Label(Anchored("Countdown", view, {0.5f, 0.5f}, {0.0f, -300.0f}, {560.0f, 80.0f}), 32,
                           Color(1.0f, 0.85f, 0.3f, 1.0f)));

    RectTransform* closeRect = Anchored("Close", view, {1.0f, 1.0f}, {-76.0f, -76.0f}, {96.0f, 96.0f});
    auto* closeImage = closeRect->GetGameObject().AddComponent<Image>();
    closeImage->SetSprite(SpriteShapes::Circle(96));
    closeImage->SetColor(Color(0.9f, 0.9f, 0.92f, 1.0f));
    close_ = Handle<Button>(closeRect->GetGameObject().AddComponent<Button>());
    close_->OnClick.AddListener(*this, [this] { network_->PressClose(); });
    Label(Stretched("X", closeRect), 44, Color(0.1f, 0.1f, 0.12f, 1.0f))->SetText("X");

    // Comes last because it works through the handles set above, and puts the view in the right
    // state without waiting for the first Update.
    Refresh();
}

void LocalAdNetworkPanel::Update() {
    Refresh();
}

void LocalAdNetworkPanel::Refresh() {
    const AdPanel& panel = network_->Panel();
    GameObject* view = view_.Get();
    // Without the view there is nothing to update; the texts and the button are likewise checked
    // one by one below.
    if (!view) return;
    // SetActive is called only on a change, not on every update.
    if (view->ActiveSelf() != panel.Showing) view->SetActive(panel.Showing);
    if (!panel.Showing) return;

    const bool rewarded = panel.Format == AdFormat::Rewarded;
    // The placement id is the network's key, not a text for the player.
    if (Text* title = title_.Get()) title->SetText(rewarded ? "Rewarded advertisement" : "Advertisement");
    if (Text* countdown = countdown_.Get()) {
        // Rounded up, so 4.2 shows 5 and 0.3 shows 1; 0 is not shown, since at 0 the text changes
        // to "Reward granted". Interstitials get an empty text.
        const int seconds = static_cast<int>(std::ceil(panel.SecondsUntilCloseButton));
        countdown->SetText(!rewarded                  ? std::string()
                           : panel.CloseButtonShown() ? std::string("Reward granted")
                                                      : fmt::format("Reward in {}", seconds));
    }
    // Follows the same CloseButtonShown that PressClose tests, so the button is visible just when
    // a press would be accepted.
    if (Button* close = close_.Get();
        close && close->GetGameObject().ActiveSelf() != panel.CloseButtonShown())
        close->GetGameObject().SetActive(panel.CloseButtonShown());
}

} // namespace engine
