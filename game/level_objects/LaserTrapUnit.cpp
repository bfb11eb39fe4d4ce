#include "game/level_objects/LaserTrapUnit.h"

#include "engine/tween/Tween.h"
#include "game/stage/LaserTrapData.h"

namespace {
constexpr float LaserHeight = 1.0f;
constexpr float SoundStartDelay = 2.0f;

engine::Vector3 AtLaserHeight(engine::Vector3 p) {
    return engine::Vector3(p.x, LaserHeight, p.z);
}
} // namespace

void LaserTrapUnit::Init(const LaserTrapData* data) {
    if (data) {
        GetTransform().SetPosition(AtLaserHeight(data->LaserTrapPos));
        GetTransform().SetEulerAngles(data->LaserTrapEuler);
        GetTransform().SetLocalScale(data->LaserTrapScale);
        if (engine::GameObject* beam = GoLaser.Get()) {
            sweep_.Kill();
            beam->GetTransform().SetPosition(AtLaserHeight(data->LaserTrapStartPos));
            sweep_ = engine::Tween::Move(beam->GetTransform(), AtLaserHeight(data->LaserTrapEndPos),
                                         data->LaserTrapTweenDuration)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetTarget(beam);
        }
    }
    GetGameObject().SetActive(true);
    CancelInvoke("StartSounds");
    Invoke("StartSounds", SoundStartDelay, [this] { StartSounds(); });
}

void LaserTrapUnit::StartSounds() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    for (engine::AudioSource* source : {SrcLaserFrom.Get(), SrcLaserTo.Get()})
        if (source) {
            source->SetEnabled(true);
            source->Play();
        }
}

void LaserTrapUnit::OnRelease() {
    sweep_.Kill();
    CancelInvoke("StartSounds");
    for (engine::AudioSource* source : {SrcLaserFrom.Get(), SrcLaserTo.Get()})
        if (source) {
            source->Stop();
            source->SetEnabled(false);
        }
    GetGameObject().SetActive(false);
}
