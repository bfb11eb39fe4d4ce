// The short "+" label with a coin over the agent when it picks up gold. Pickups within the label's fade
// add up; the sum clears when the text has faded out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/SceneFieldCheck.h"
#include "game/ui/widgets/VelmoraTweenColor.h"

#include <optional>

class PlayerUnit;

class GainGoldFrame : public engine::Component {
public:
    engine::Handle<engine::Text> TxtGain;
    // The fades of the label and of the coin icon; the text's fade is expected to end invisible.
    engine::Handle<VelmoraTweenColor> DctFadeTxt;
    engine::Handle<VelmoraTweenColor> DctFadeIcon;

    // The floor's current agent, or none.
    PlayerUnit* Owner() const;

    // A plain pickup: "+{sum}".
    void OnGainDropGold(int gold);
    // A pickup under the ally's gold skill, given before its multiplier: "+{sum} x{multiplier}" ("x2"
    // for the usual doubling).
    void OnMultiplyGainDropGold(int gold, float multiplier = 2.0f);

    // Nothing shows until the next fade runs, whether the label was just shown or hidden.
    void OnEnable() override;
    void OnDisable() override;
    // Follows the agent after the frame's updates, a unit above the bars.
    void LateUpdate() override;

private:
    // No multiplier: a plain pickup.
    void Gain(int gold, std::optional<float> multiplier);
    void ClearGainText();
    void MakeInvisible();

    // Gold summed since the label last faded out.
    int GainedGold = 0;
    SceneFieldCheck fields_;
};
