/*
 * Places a laser trap, sets up its slide between two points and runs the hums at its two ends.
 * SetLaserAudio handles both sources together, and Init turns them off before anything else, so a
 * trap without a record stays silent.
 */
#include "game/level_objects/LaserTrapUnit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/LaserTrapData.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

namespace {
constexpr float HumStartDelay = 2.0f;
}

void LaserTrapUnit::SetLaserAudio(bool on, float delay) {
    for (engine::AudioSource* source : {SrcLaserFrom.Get(), SrcLaserTo.Get()}) {
        if (!source) continue;
        // A source has to be enabled before it can play; the delay matters only when switching on.
        source->SetEnabled(on);
        if (on)
            source->PlayDelayed(delay);
        else
            source->Stop();
    }
}

void LaserTrapUnit::Init(const LaserTrapData* data) {
    SetLaserAudio(false, HumStartDelay);
    if (!data) return;
    GetTransform().SetPosition(ToBeamHeight(data->LaserTrapPos));
    GetTransform().SetEulerAngles(data->LaserTrapEuler);
    GetTransform().SetLocalScale(data->LaserTrapScale);
    // The slide gets its values before the trap is shown, so it is never active with those of an
    // earlier floor.
    if (VelmoraTweenPosition* slide = DctPos.Get()) {
        slide->StartPosition = ToBeamHeight(data->LaserTrapStartPos);
        slide->EndPosition = ToBeamHeight(data->LaserTrapEndPos);
        slide->Duration = data->LaserTrapTweenDuration;
    }
    GetGameObject().SetActive(true);
    // The hums start after the activation, because a source on an inactive object does not play.
    SetLaserAudio(true, HumStartDelay);
}

void LaserTrapUnit::OnRelease() {
    // Hiding would silence the hums too; they are stopped here so a released trap never depends on it.
    SetLaserAudio(false, HumStartDelay);
    GetGameObject().SetActive(false);
}
