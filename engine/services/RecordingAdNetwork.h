// Test double of the ad network: records every call, answers readiness as told, raises events on demand.
#pragma once

#include "engine/services/AdNetwork.h"

#include <string>
#include <vector>

namespace engine {

class RecordingAdNetwork final : public AdNetwork {
public:
    void SetSdkKey(std::string key) override;
    void Initialize() override { Record("Initialize", {}); }
    bool IsInitialized() const override { return Initialized; }

    void LoadInterstitial(std::string_view placementId) override { Record("LoadInterstitial", placementId); }
    bool IsInterstitialReady(std::string_view) const override { return InterstitialReady; }
    void ShowInterstitial(std::string_view placementId) override { Record("ShowInterstitial", placementId); }

    void LoadRewarded(std::string_view placementId) override { Record("LoadRewarded", placementId); }
    bool IsRewardedReady(std::string_view) const override { return RewardedReady; }
    void ShowRewarded(std::string_view placementId) override { Record("ShowRewarded", placementId); }

    void CreateBanner(std::string_view placementId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view placementId, Color color) override;
    void ShowBanner(std::string_view placementId) override { Record("ShowBanner", placementId); }
    void HideBanner(std::string_view placementId) override { Record("HideBanner", placementId); }

    // Raises the event to the subscribers at once.
    void Emit(AdEvent event) { Raise(event); }
    void Emit(AdEventType type, std::string_view placementId = {}, AdErrorCode error = AdErrorCode::None);

    bool Initialized = false;
    bool InterstitialReady = false;
    bool RewardedReady = false;
    // "Operation placement" per call, in order; the SDK key is recorded as "SetSdkKey" only.
    std::vector<std::string> Calls;
    std::string SdkKey;

private:
    void Record(std::string_view operation, std::string_view argument);
};

} // namespace engine
