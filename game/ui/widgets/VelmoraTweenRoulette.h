// A dial of angular splits under a swinging indicator. While the indicator swings, every change of the
// split under it is reported with that split's multiplier; the caller ends the spin by asking for the
// split under the indicator with stop set, which leaves the indicator where it stands.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"

#include <functional>
#include <vector>

class VelmoraTweenRoulette : public engine::Component {
public:
    struct RouletteSplitInfo {
        int SplitIndex = 0;
        // Degrees about z; either edge may be the larger, and 315 and -45 are the same edge.
        float AngleStart = 0.0f;
        float AngleEnd = 0.0f;
        int MultipleValue = 1;
        engine::Color SplitColor = engine::Color(0, 0, 0, 0);

        bool operator==(const RouletteSplitInfo&) const = default;
    };

    // The transform the rotator turns, whose local z angle is read.
    engine::Handle<engine::RectTransform> RectTransIndicator;
    engine::Handle<VelmoraTweenRotation> DctRotator;
    float Duration = 0.8f;
    float AngleStart = -45.0f;
    float AngleEnd = 45.0f;
    engine::RotateMode RotMode = engine::RotateMode::Fast;
    engine::Ease EaseType = engine::Ease::InOutSine;
    // Looked up in order: the first split whose arc holds the indicator wins.
    std::vector<RouletteSplitInfo> SplitInfoList;

    // Starts a swing; callback gets the multiplier of each split the indicator enters.
    void RunRoulette(std::function<void(int)> callback);
    // The same, also given the split's colour (its alpha kept within 0..1).
    void RunRoulette(std::function<void(int, engine::Color)> callback);
    // The split under the indicator; the first split, or the default one, when there is none. With stop,
    // the swing is killed first.
    RouletteSplitInfo GetCurrRouletteSplit(bool stop);

    void OnEnable() override;
    void Update() override;

private:
    void StartSpin();

    RouletteSplitInfo CurrSplit;
    std::function<void(int)> SplitChangedCallback;
    std::function<void(int, engine::Color)> SplitChangedColorCallback;
};
