// A breakable prop made of loose fragments. Walked into by the agent, an enemy or the boss, shot, or
// caught in a blast, it plays its break sound, throws its fragments away from the point of impact and
// turns its collider off, so it no longer blocks shots, beams or sight.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/sound/SoundType.h"

#include <vector>

struct CrashPropData;
class BrokenParts;

namespace engine {
class Collider;
struct Collision;
} // namespace engine

class CrashPropUnit : public BaseBehaviour {
public:
    // Set per template.
    SoundType CrashSoundType = SoundType::CrashProp_Box;
    // The prop kind, set on the template; the pool's key.
    int CrashPropIndex = 0;
    std::vector<engine::Handle<BrokenParts>> PartsList;
    // The prop's own collider, found on the unit when first needed unless set before.
    engine::Handle<engine::Collider> PropCollider;

    // Its collider exists and is off; a prop without a collider never counts as crashed.
    bool IsCrashed() const;

    // Turns the collider on (also without a record); with a record, placed and shown.
    void Init(const CrashPropData* data);
    // Breaks from the point (its callers test IsCrashed first).
    void BrokeProp(engine::Vector3 point);
    // Hidden, its fragments back at rest; the collider comes back with the next Init.
    void OnRelease();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void CleanupFields() override;
};
