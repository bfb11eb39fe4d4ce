/*
 * Swaps a glass pane between its whole and its broken model. Whether the broken model is active is
 * the only broken state kept, so ShowWhole also resets IsBroken. A swing enters through
 * OnPlayerAttack, which checks the state, the trigger and the agent before it calls BrokeGlass.
 */
#include "game/level_objects/GlassUnit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level_objects/BrokenParts.h"
#include "game/level_objects/GlassTrigger.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GlassData.h"
#include "game/stage/MapUnit.h"

void GlassUnit::CleanupFields() {
    CleanFields(GoGlass, GoBrokenGlass, GlassTrig, PartsList);
    BaseBehaviour::CleanupFields();
}

bool GlassUnit::IsBroken() const {
    const engine::GameObject* broken = GoBrokenGlass.Get();
    // This reads the model's own flag, so hiding the whole unit does not change the answer.
    return broken && broken->ActiveSelf();
}

void GlassUnit::ShowWhole() {
    if (engine::GameObject* whole = GoGlass.Get()) whole->SetActive(true);
    if (engine::GameObject* broken = GoBrokenGlass.Get()) broken->SetActive(false);
}

void GlassUnit::Init(const GlassData* data) {
    if (!data) return;
    GetTransform().SetPosition(data->GlassPos);
    GetTransform().SetEulerAngles(data->GlassEuler);
    GetTransform().SetLocalScale(data->GlassScale);
    ShowWhole();
    GetGameObject().SetActive(true);
}

void GlassUnit::OnPlayerAttack() {
    const GlassTrigger* trigger = GlassTrig.Get();
    if (IsBroken() || !trigger || !trigger->IsOverlapPlayer) return;
    MapUnit* map = MapUnit::Instance();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!agent) return;
    BrokeGlass(agent->GetTransform().Position());
}

void GlassUnit::BrokeGlass(engine::Vector3 point) {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::BrokeGlass, 0);
    if (engine::GameObject* whole = GoGlass.Get()) whole->SetActive(false);
    // The broken model is shown before the throw, since fragments under a hidden parent are
    // inactive and could not be pushed. This line also makes IsBroken true.
    if (engine::GameObject* broken = GoBrokenGlass.Get()) broken->SetActive(true);
    for (const engine::Handle<BrokenParts>& part : PartsList)
        if (BrokenParts* p = part.Get()) p->OnAddForce(point);
}

void GlassUnit::OnRelease() {
    GetGameObject().SetActive(false);
    for (const engine::Handle<BrokenParts>& part : PartsList)
        if (BrokenParts* p = part.Get()) p->OnRelease();
    // The fragments are put back before their model is hidden, and the pane waits for its next use
    // unbroken.
    ShowWhole();
}
