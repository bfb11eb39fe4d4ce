#include "game/level_objects/BaseCamUnit.h"

#include "engine/tween/Tween.h"
#include "game/stage/BaseCamData.h"

void BaseCamUnit::Init(const BaseCamData* data) {
    if (data) {
        GetTransform().SetPosition(data->BaseCamPos);
        GetTransform().SetEulerAngles(data->BaseCamEuler);
        if (engine::GameObject* target = TransVisionTarget.Get())
            target->GetTransform().SetLocalScale(
                engine::Vector3(2 * data->VisionRadius, 0.01f, 2 * data->VisionRadius));
        if (engine::GameObject* head = TransHead.Get()) {
            headSweep_.Kill();
            head->GetTransform().SetLocalEulerAngles(
                engine::Vector3(data->CamHeadRotX, data->CamHeadRotStartY, 0));
            headSweep_ =
                engine::Tween::LocalRotate(head->GetTransform(),
                                           engine::Vector3(data->CamHeadRotX, data->CamHeadRotEndY, 0),
                                           data->CamPatrolDuration)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetTarget(head);
        }
    }
    OnBlackOutControl(false);
    GetGameObject().SetActive(true);
}

void BaseCamUnit::OnRelease() {
    headSweep_.Kill();
    GetGameObject().SetActive(false);
}

void BaseCamUnit::OnBlackOutControl(bool on) {
    if (engine::ParticleSystem* fx = FxBlackOut.Get()) {
        if (on) {
            fx->GetGameObject().SetActive(true);
            fx->Play(true);
        } else {
            fx->Stop(true);
            fx->GetGameObject().SetActive(false);
        }
    }
    if (engine::GameObject* target = TransVisionTarget.Get()) target->SetActive(!on);
}
