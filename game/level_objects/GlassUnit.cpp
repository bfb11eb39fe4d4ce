#include "game/level_objects/GlassUnit.h"

#include "game/sound/GameSoundManager.h"
#include "game/stage/GlassData.h"

bool GlassUnit::IsBroken() const {
    const engine::GameObject* broken = GoBrokenGlass.Get();
    return broken && broken->ActiveSelf();
}

void GlassUnit::ShowWhole() {
    if (engine::GameObject* whole = GoGlass.Get()) whole->SetActive(true);
    if (engine::GameObject* broken = GoBrokenGlass.Get()) broken->SetActive(false);
}

void GlassUnit::Init(const GlassData* data) {
    if (data) {
        GetTransform().SetPosition(data->GlassPos);
        GetTransform().SetEulerAngles(data->GlassEuler);
        GetTransform().SetLocalScale(data->GlassScale);
    }
    ShowWhole();
    GetGameObject().SetActive(true);
}

void GlassUnit::OnRelease() {
    BrokenParts.Reset();
    ShowWhole();
    GetGameObject().SetActive(false);
}

void GlassUnit::BrokeGlass(engine::Vector3) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::BrokeGlass, 0);
    if (engine::GameObject* whole = GoGlass.Get()) whole->SetActive(false);
    if (engine::GameObject* broken = GoBrokenGlass.Get()) broken->SetActive(true);
}
