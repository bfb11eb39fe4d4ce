// A breakable glass pane: it blocks walking and shots like a wall but not sight. Broken, the whole pane
// gives way to its broken model, whose fragments are thrown away from the point of impact.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

#include <vector>

struct GlassData;
class BrokenParts;
class GlassTrigger;

class GlassUnit : public BaseBehaviour {
public:
    // The whole pane, carrying the collider on the layer and with the tag "Glass".
    engine::Handle<engine::GameObject> GoGlass;
    // The broken model holding the fragments.
    engine::Handle<engine::GameObject> GoBrokenGlass;
    // May be unset: the agent's swing then never breaks the pane.
    engine::Handle<GlassTrigger> GlassTrig;
    std::vector<engine::Handle<BrokenParts>> PartsList;

    // The broken model exists and is shown.
    bool IsBroken() const;

    // Placed from the record, whole and shown. No record: nothing.
    void Init(const GlassData* data);
    // The agent attacked: a whole pane breaks from the agent's position when the agent stands at it.
    void OnPlayerAttack();
    // Breaks the pane from the point (its callers test IsBroken first).
    void BrokeGlass(engine::Vector3 point);
    // Hidden, its fragments back at rest, whole again.
    void OnRelease();

protected:
    void CleanupFields() override;

private:
    void ShowWhole();
};
