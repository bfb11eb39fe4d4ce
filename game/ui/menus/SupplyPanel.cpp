/*
 * Shows one of two frames, weapon choice or supply stop, and closes the popup again. Both openings
 * go through Open, which fills the wanted frame and hides the other. Closing runs through
 * TweenClose to Hide, which clears the closing flag, deactivates the panel and then calls back.
 * Balance changes are passed on to the cards of whichever frame is active.
 */
#include "game/ui/menus/SupplyPanel.h"

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"

void SupplyPanel::OnEnable() {
    closing_ = false;
}

void SupplyPanel::Open(bool supply) {
    closing_ = false;
    // Reopening can interrupt a close, so its tween is stopped before the scale goes back to one;
    // otherwise it would go on shrinking the panel.
    if (DctScaleClose) DctScaleClose->KillTween();
    GetTransform().SetLocalScale(engine::Vector3::One());
    if (SupplyWeaponFrame* weapons = FrameWeapon.Get()) {
        // Filled before it is activated, so cards of an earlier opening are not shown.
        if (!supply) weapons->Init();
        weapons->GetGameObject().SetActive(!supply);
    }
    if (SupplyEquipFrame* equip = FrameEquip.Get()) {
        if (supply) equip->Init();
        equip->GetGameObject().SetActive(supply);
    }
    GetGameObject().SetActive(true);
}

void SupplyPanel::InitWeaponSelect() {
    Open(false);
}

void SupplyPanel::InitSupply() {
    Open(true);
}

bool SupplyPanel::IsSupply() const {
    const SupplyEquipFrame* equip = FrameEquip.Get();
    return equip && equip->GetGameObject().ActiveInHierarchy();
}

void SupplyPanel::OnChangeGoodsValue() {
    if (SupplyEquipFrame* equip = FrameEquip.Get(); equip && equip->GetGameObject().ActiveInHierarchy())
        for (const engine::Handle<SupplySlotItem>& slot : equip->SlotList)
            if (SupplySlotItem* s = slot.Get()) s->OnChangeGoodsValue();
    if (SupplyWeaponFrame* weapons = FrameWeapon.Get(); weapons && weapons->GetGameObject().ActiveInHierarchy())
        for (const engine::Handle<SupplySlotItem>& slot : weapons->SlotList)
            if (SupplySlotItem* s = slot.Get()) s->OnChangeGoodsValue();
}

void SupplyPanel::Hide(const std::function<void()>& callback) {
    // The state is settled before the callback runs, so a callback that opens the panel again is
    // not undone here.
    closing_ = false;
    GetGameObject().SetActive(false);
    if (callback) callback();
}

void SupplyPanel::TweenClose(std::function<void()> callback) {
    VelmoraTweenScale* close = DctScaleClose.Get();
    if (!close) {
        Hide(callback);
        return;
    }
    closing_ = true;
    // The panel may be gone when the tween ends; then neither the hiding nor the callback runs.
    engine::Handle<SupplyPanel> self(this);
    close->RunTween([self, callback = std::move(callback)] {
        if (SupplyPanel* panel = self.Get()) panel->Hide(callback);
    });
}
