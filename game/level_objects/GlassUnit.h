// A breakable glass pane: the whole pane, and the broken pane whose parts fly apart.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/level_objects/PlacedParts.h"

struct GlassData;

class GlassUnit : public BaseBehaviour {
public:
    engine::Handle<engine::GameObject> GoGlass;
    engine::Handle<engine::GameObject> GoBrokenGlass;
    PlacedParts BrokenParts;

    // True when the broken pane exists and is shown.
    bool IsBroken() const;

    // Placed from the record with the whole pane shown and the broken one hidden.
    void Init(const GlassData* data);
    void OnRelease();
    // Breaks from a point: the whole pane goes, the broken one shows. It does not ask whether the pane
    // is already broken.
    void BrokeGlass(engine::Vector3 origin);

private:
    void ShowWhole();
};
