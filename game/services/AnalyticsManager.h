// Finds every analytics controller on its own object, starts them all with the settings when play
// begins, and fans events out to them in component order.
#pragma once

#include "game/core/GameSetting.h"
#include "game/core/OrvaneMonoSingleton.h"
#include "game/services/IAnalyticsController.h"

#include <memory>
#include <vector>

namespace Orvane {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    std::shared_ptr<GameSetting> kGameSetting;

    void Start() override;

    void LevelEvent(int stage, int score);
    void AdStartTimerEvent(std::string_view timerName);
    void AdPauseTimerEvent(std::string_view timerName);
    void AdResumeTimerEvent(std::string_view timerName);

    const std::vector<IAnalyticsController*>& Controllers() const { return controllers; }

protected:
    void OnSingletonInit() override;

private:
    template <typename F> void ForEach(F&& f);

    // Components of this object; they live and die with it.
    std::vector<IAnalyticsController*> controllers;
};

} // namespace Orvane
