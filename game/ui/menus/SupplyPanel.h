// The popup of offers between floors: the weapon choice when a stage begins, or the supply stop's
// offers. It closes itself with its scale tween: after a weapon is chosen, or by the stop's continue.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ui/widgets/VelmoraTweenScale.h"

#include <functional>

class SupplyEquipFrame;
class SupplyWeaponFrame;

class SupplyPanel : public engine::Component {
public:
    engine::Handle<VelmoraTweenScale> DctScaleClose;
    engine::Handle<SupplyEquipFrame> FrameEquip;
    engine::Handle<SupplyWeaponFrame> FrameWeapon;

    void InitWeaponSelect();
    void InitSupply();
    // The supply stop's frame is shown (false for the weapon choice and while hidden).
    bool IsSupply() const;
    void OnChangeGoodsValue();
    // Closes with the tween (at once without one), then runs the callback.
    void TweenClose(std::function<void()> callback);
    // A closing tween is running: the panel is still shown but takes no more purchases.
    bool IsClosing() const { return closing_; }

    void OnEnable() override;

private:
    void Open(bool supply);
    void Hide(const std::function<void()>& callback);

    bool closing_ = false;
};
