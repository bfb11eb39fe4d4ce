// Whether an interstitial may show now: a designer's day table gives, per play day, how many requests
// pass free and how often interstitials come after that, counted in requests or in seconds since the
// last advertisement view. The counters live in the save store under the project's own keys.
#pragma once

#include "game/core/MonoSingletonDontDestory.h"

#include <string>
#include <vector>

namespace engine {
class SaveStore;
}

struct AdsData {
    int Day = 0;
    int FreeCnt = 0;
    int IntervalStage = 0;
    float IntervalTime = 0.0f;
};

enum class AdsIntervalType { Stage = 0, Time = 1 };

class VelmoraInterstitialAdsController : public MonoSingletonDontDestory<VelmoraInterstitialAdsController> {
public:
    // Scene settings.
    std::string ProjectKey;
    AdsIntervalType AdsType = AdsIntervalType::Stage;
    std::vector<AdsData> DataList;
    AdsData CurrData;

    void Awake() override;

    // May an interstitial show now; with `consume` the request is counted.
    bool IsInterstitialAds(bool consume);
    void SubtractRemainPlayCountForAds();
    void SetLastAdsViewDateTimeToNow();

private:
    void InitAdsData();
    engine::SaveStore* Store() const;
    int GetRemainPlayCount() const;
    void SetRemainPlayCount(int count);
    int GetPlayDays() const;
    void SetPlayDays(int days);
    std::string GetLastPlayDay() const;
    void SetLastPlayDay(const std::string& day);
    // Seconds from the last view to now; a view time that is unreadable or lies ahead of the clock
    // counts as now and is written again.
    double SecondsSinceLastAdsView();
    void SaveLastAdsViewText(const std::string& text);
    bool TimeIntervalPassed();

    // Empty until the day table was found valid at start-up; nothing is read or saved without them.
    std::string ViewKey, LastPlayDayKey, PlayDaysKey, RemainKey;
};
