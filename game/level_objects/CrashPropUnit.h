// A breakable prop: shots break it into parts that fly apart, and its collider goes.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/level_objects/PlacedParts.h"

struct CrashPropData;

class CrashPropUnit : public BaseBehaviour {
public:
    // The prop kind, set on the template; the pool's key.
    int CrashPropIndex = 0;
    engine::Handle<engine::Collider> PropCollider;
    PlacedParts BrokenParts;

    // True when its collider exists and is disabled.
    bool IsCrashed() const;

    // Placed from the record with its collider on.
    void Init(const CrashPropData* data);
    void OnRelease();
    // Broken from a point: its collider goes.
    void BrokeProp(engine::Vector3 point);
};
