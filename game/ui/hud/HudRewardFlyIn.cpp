/*
 * Runs one currency's icons through a chain of callbacks: each icon flies, then fades, and the
 * fade of the first sibling ends the whole fly-in. Start picks the icons, group and counter by
 * currency and refuses to block input unless some icon can finish that chain. Both currencies
 * share the HUD's one block panel, and the caller's callback is shared by the callbacks of all
 * icons in a run. Reset hides everything without going through the chain.
 */
#include "game/ui/hud/HudRewardFlyIn.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/HudShow.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <algorithm>
#include <memory>
#include <utility>

using hud::SetShown;

namespace {

template <typename T> using Ref = engine::Handle<T>;

} // namespace

HudRewardFlyIn::HudRewardFlyIn(GameUIManager& hud) : hud_(hud) {}

void HudRewardFlyIn::Start(bool diamond, engine::Vector3 worldPosition, std::function<void()> onEnd) {
    const std::vector<Ref<VelmoraTweenPosition>>& icons =
        diamond ? hud_.DctDiamondEarnEffList : hud_.DctGoldEarnEffList;
    const engine::Component* counter = diamond ? hud_.DctTxtDiamond.Get() : hud_.DctTxtGold.Get();
    const char* groupField =
        diamond ? "GameUIManager.TrfDiamondEffectGroup" : "GameUIManager.TrfGoldEffectGroup";
    engine::GameObject* block =
        fields_.Require(hud_.GoBlockPanelUI.Get(), hud_, "GameUIManager.GoBlockPanelUI");
    engine::Transform* group = fields_.Require(
        (diamond ? hud_.TrfDiamondEffectGroup : hud_.TrfGoldEffectGroup).Get(), hud_, groupField);
    // The icon first among its siblings ends the fly-in with its fade once its flight is over; without
    // one whose flight and fade both end, nothing would release the input, so the fly-in is skipped and
    // its caller goes on at once.
    const auto endsFlyIn = [](const VelmoraTweenPosition* icon) {
        // A negative Loop counts as a tween that never finishes, so such an icon cannot be the one
        // that ends the fly-in.
        if (!icon || icon->Loop < 0 || icon->GetTransform().GetSiblingIndex() != 0) return false;
        const VelmoraTweenColor* fade = icon->GetComponent<VelmoraTweenColor>();
        // The fade also needs an Image or a Text beside it to count as one that ends.
        return fade && fade->Loop >= 0 &&
               (fade->GetComponent<engine::Image>() || fade->GetComponent<engine::Text>());
    };
    const bool ends =
        std::any_of(icons.begin(), icons.end(), [&](const auto& h) { return endsFlyIn(h.Get()); });
    // On this path the panel and the group are hidden before onEnd runs, so the caller goes on
    // with input released.
    if (!block || !group || !ends) {
        if (group && !ends)
            engine::Log::Error("The fly-in of {} has no first icon whose flight and fade end; it is skipped",
                               groupField);
        if (block) block->SetActive(false);
        if (group) group->GetGameObject().SetActive(false);
        if (onEnd) onEnd();
        return;
    }

    block->SetActive(true);
    group->GetGameObject().SetActive(true);
    group->SetPosition(worldPosition);
    // The icons fly from the start point to the balance counter, wherever the group now stands.
    const bool aimed = counter != nullptr;
    // Taken after the group has moved, because the same counter position has different local
    // coordinates for each place the group stands.
    const engine::Vector3 target =
        aimed ? group->InverseTransformPoint(counter->GetTransform().Position()) : engine::Vector3::Zero();
    // Each icon's callback holds a copy of this pointer, so they all see the same function and
    // emptying it once empties it for all of them.
    auto end = std::make_shared<std::function<void()>>(std::move(onEnd));
    // The callbacks run later, when the HUD, the group or an icon may be gone; handles let them
    // find that out where raw pointers would dangle.
    const engine::Handle<GameUIManager> self(&hud_);
    const engine::Handle<engine::Transform> groupHandle(group);
    for (const Ref<VelmoraTweenPosition>& entry : icons) {
        VelmoraTweenPosition* icon = entry.Get();
        if (!icon) continue;
        if (engine::Image* image = icon->GetComponent<engine::Image>())
            image->SetColor(engine::Color::White());
        icon->GetGameObject().SetActive(true);
        // Icons that do not tween in local space keep their own EndPosition, as the target is in
        // the group's coordinates.
        if (aimed && icon->IsLocal) icon->EndPosition = engine::Vector3(target.x, target.y, 0);
        icon->Init(false);
        const engine::Handle<VelmoraTweenPosition> iconHandle(icon);
        icon->RunTween([self, groupHandle, iconHandle, end] {
            VelmoraTweenPosition* flown = iconHandle.Get();
            VelmoraTweenColor* fade = flown ? flown->GetComponent<VelmoraTweenColor>() : nullptr;
            if (!fade) return;
            // Read when the flight lands, so the sibling order at that moment decides which icon
            // ends the fly-in.
            const bool first = flown->GetTransform().GetSiblingIndex() == 0;
            fade->RunTween([self, groupHandle, first, end] {
                if (!first) return;
                // The exchange empties the shared function before calling it, so it cannot run a
                // second time. It runs while the group and the panel are still shown.
                if (*end) std::exchange(*end, {})();
                if (engine::Transform* g = groupHandle.Get()) g->GetGameObject().SetActive(false);
                if (GameUIManager* ui = self.Get()) SetShown(ui->GoBlockPanelUI, false);
            });
        });
    }
}

void HudRewardFlyIn::Reset() {
    SetShown(hud_.GoBlockPanelUI, false);
    const auto reset = [](const Ref<engine::Transform>& group,
                          const std::vector<Ref<VelmoraTweenPosition>>& icons) {
        if (engine::Transform* g = group.Get()) g->GetGameObject().SetActive(false);
        // Start switches each icon on again, so hiding them one by one here does not carry over to
        // the next fly-in.
        for (const Ref<VelmoraTweenPosition>& entry : icons)
            if (VelmoraTweenPosition* icon = entry.Get()) icon->GetGameObject().SetActive(false);
    };
    reset(hud_.TrfGoldEffectGroup, hud_.DctGoldEarnEffList);
    reset(hud_.TrfDiamondEffectGroup, hud_.DctDiamondEarnEffList);
}
