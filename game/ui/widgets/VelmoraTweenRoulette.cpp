#include "game/ui/widgets/VelmoraTweenRoulette.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees as the dial reads them: the remainder keeps the angle's sign, and above 180 counts the other
// way round, so 315 and -45 are one edge.
float Normalized(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

// A half turn about y puts the dial's face towards the screen; the swing is about z.
engine::Vector3 DialAngles(float swing) {
    return {0.0f, 180.0f, swing};
}

VelmoraTweenRoulette::RouletteSplitInfo
FirstOrDefault(const std::vector<VelmoraTweenRoulette::RouletteSplitInfo>& splits) {
    return splits.empty() ? VelmoraTweenRoulette::RouletteSplitInfo{} : splits.front();
}

} // namespace

void VelmoraTweenRoulette::RunRoulette(std::function<void(int)> callback) {
    CurrSplit = GetCurrRouletteSplit(false);
    SplitChangedCallback = std::move(callback);
    SplitChangedColorCallback = nullptr;
    StartSpin();
}

void VelmoraTweenRoulette::RunRoulette(std::function<void(int, engine::Color)> callback) {
    CurrSplit = GetCurrRouletteSplit(false);
    SplitChangedColorCallback = std::move(callback);
    SplitChangedCallback = nullptr;
    StartSpin();
}

VelmoraTweenRoulette::RouletteSplitInfo VelmoraTweenRoulette::GetCurrRouletteSplit(bool stop) {
    if (!RectTransIndicator) return FirstOrDefault(SplitInfoList);
    if (stop && DctRotator) DctRotator->KillTween();

    const float a = Normalized(RectTransIndicator->GetTransform().LocalEulerAngles().z);
    for (const RouletteSplitInfo& split : SplitInfoList) {
        const float s = Normalized(split.AngleStart);
        const float e = Normalized(split.AngleEnd);
        if (std::min(s, e) <= a && a <= std::max(s, e)) return split;
    }
    return FirstOrDefault(SplitInfoList);
}

void VelmoraTweenRoulette::StartSpin() {
    if (!DctRotator) return;
    VelmoraTweenRotation& rotator = *DctRotator;
    rotator.KillTween();
    rotator.StartAngle = DialAngles(AngleStart);
    rotator.EndAngle = DialAngles(AngleEnd);
    rotator.EaseType = EaseType;
    rotator.RotMode = RotMode;
    rotator.Duration = Duration;
    // Loops, delay, space and time mode stay as the rotator is set up.
    rotator.RunTween();
}

void VelmoraTweenRoulette::OnEnable() {
    if (DctRotator) DctRotator->GetTransform().SetLocalEulerAngles(DialAngles(AngleStart));
}

void VelmoraTweenRoulette::Update() {
    if (!DctRotator || !DctRotator->IsTweening()) return;
    const RouletteSplitInfo split = GetCurrRouletteSplit(false);
    if (split == CurrSplit) return;
    CurrSplit = split;
    // Called through a copy: a callback may start a new spin, replacing itself.
    if (SplitChangedCallback) {
        const auto callback = SplitChangedCallback;
        callback(split.MultipleValue);
    } else if (SplitChangedColorCallback) {
        engine::Color color = split.SplitColor;
        color.a = engine::Mathf::Clamp01(color.a);
        const auto callback = SplitChangedColorCallback;
        callback(split.MultipleValue, color);
    }
}
