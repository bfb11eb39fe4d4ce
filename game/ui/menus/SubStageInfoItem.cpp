/*
 * Colours a row by its state and, for a current floor row, runs a delayed colour tween whose end
 * can fold the map. The colours come from the HUD, or are white without one.
 */
#include "game/ui/menus/SubStageInfoItem.h"

#include "engine/scene/GameObject.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/StageInfoFrame.h"

void SubStageInfoItem::Init(StageInfoFrame* frame, bool isSupply, SubStageState state, float delay) {
    state_ = state;
    isSupply_ = isSupply;
    if (engine::GameObject* supply = GoSupply.Get()) supply->SetActive(isSupply);
    if (engine::GameObject* floor = GoFloor.Get()) floor->SetActive(!isSupply);
    const GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    const engine::Color before = hud ? hud->ColorSubStageBefore : engine::Color::White();
    const engine::Color current = hud ? hud->ColorSubStageCurrent : engine::Color::White();
    const engine::Color next = hud ? hud->ColorSubStageNext : engine::Color::White();

    if (VelmoraTweenColor* battle = DctColorBattle.Get()) {
        // Init may run again on a row whose tween is still going; stopping it first keeps the old
        // run from recolouring the new state.
        battle->KillTween();
        battle->GetGameObject().SetActive(!isSupply);
        if (!isSupply) {
            engine::Image* image = battle->Img() ? battle->Img() : battle->GetComponent<engine::Image>();
            switch (state) {
            case SubStageState::InComplete:
                if (image) image->SetColor(next);
                break;
            case SubStageState::Current: {
                if (image) image->SetColor(next);
                battle->StartColor = next;
                battle->EndColor = current;
                battle->Delay = delay;
                // The tween may finish after the frame or the image is gone, so the callback holds
                // handles and checks both. IsAutoScroll is read when it ends, not now, so a press
                // on the arrow in the meantime prevents the fold.
                engine::Handle<StageInfoFrame> owner(frame);
                engine::Handle<engine::Image> lit(image);
                battle->RunTween([owner, lit, current] {
                    if (StageInfoFrame* f = owner.Get(); f && f->IsAutoScroll) f->OnClickScrollControl();
                    if (engine::Image* i = lit.Get()) i->SetColor(current);
                });
                break;
            }
            case SubStageState::Complete:
                if (image) image->SetColor(before);
                break;
            default: break;
            }
        }
    }
    if (engine::Image* supplyIcon = ImgSupply.Get()) {
        // A current supply row keeps the colour of one still to come.
        supplyIcon->SetColor(state == SubStageState::Complete ? before : next);
        supplyIcon->GetGameObject().SetActive(isSupply);
    }
}
