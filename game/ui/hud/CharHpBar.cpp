/*
 * Keeps a hit-point bar over the current agent: LateUpdate moves it to the agent's HUD position,
 * then refreshes the fill.
 */
#include "game/ui/hud/CharHpBar.h"

#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/HudFollow.h"

PlayerUnit* CharHpBar::Owner() const {
    const MapUnit* map = MapUnit::Instance();
    return map ? map->CurrPlayer.Get() : nullptr;
}

void CharHpBar::OnChangeHp() {
    if (SlicedFilledImage* bar = fields_.Require(ImgBar.Get(), *this, "CharHpBar.ImgBar")) {
        const PlayerUnit* owner = Owner();
        bar->SetFillAmount(owner ? owner->CurrHpRatio() : 0.0f);
    }
}

void CharHpBar::LateUpdate() {
    const PlayerUnit* owner = Owner();
    // Without an agent the bar keeps its last place and fill.
    if (!owner) return;
    HudFollow::PlaceOver(*this, owner->GetHudPosition(), 0.0f, fields_);
    OnChangeHp();
}
