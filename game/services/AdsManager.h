// The studio's wrapper over the ad network: starts it with the settings' key, keeps the enabled kinds'
// advertisements loaded (retrying failures with a growing delay on unscaled time), shows them, and
// turns every network event into one of its own parameterless events.
#pragma once

#include "game/core/GameSetting.h"
#include "game/core/OrvaneMonoSingleton.h"
#include "game/services/AdEventHandler.h"

#include <memory>
#include <string>

namespace engine {
class AdNetwork;
struct AdEvent;
} // namespace engine

namespace Orvane {

class AdsManager : public MonoSingleton<AdsManager> {
public:
    // Scene settings.
    std::shared_ptr<GameSetting> kGameSetting;
    bool kIsInterstitialActive = false;
    bool kIsRewardVideoActive = false;
    bool kIsBannerActive = false;

    // First delay of the automatic reload after a failure; it doubles with each failure in a row up to
    // RetryDelayCap and starts again after a successful load.
    static constexpr float RetryDelay = 0.1f;
    static constexpr float RetryDelayCap = 60.0f;
    // Rewarded failing time after which each further failure is also reported as a give-up.
    static constexpr float RewardedRetryLimit = 30.0f;
    // The reload delay after `failuresInARow` failures (1 for the first).
    static float RetryDelayAfter(int failuresInARow);

    AdEventHandler OnInterstitialClicked;
    AdEventHandler OnInterstitialDisplayed;
    AdEventHandler OnInterstitialDisplayFailed;
    AdEventHandler OnInterstitialLoaded;
    AdEventHandler OnInterstitialHidden;
    AdEventHandler OnInterstitialLoadFailed;
    AdEventHandler OnInterstitialAdRevenuePaid;
    AdEventHandler OnInterstitialNotReady;
    AdEventHandler OnRewardVideoClicked;
    AdEventHandler OnRewardVideoDisplayed;
    AdEventHandler OnRewardVideoDisplayFailed;
    AdEventHandler OnRewardVideoLoaded;
    AdEventHandler OnRewardVideoHidden;
    AdEventHandler OnRewardVideoLoadFailed;
    AdEventHandler OnRewardVideoAdRevenuePaid;
    AdEventHandler OnRewardVideoAdReceivedReward;
    AdEventHandler OnRewardVideoNotReady;
    AdEventHandler OnRewardVideoTryAgainFailed;
    AdEventHandler OnBannerClicked;
    AdEventHandler OnBannerLoaded;
    AdEventHandler OnBannerLoadFailed;
    AdEventHandler OnBannerAdExpanded;
    AdEventHandler OnBannerAdCollapsed;
    AdEventHandler OnBannerResultAdRevenuePaid;

    // Starts the network unless it already reports itself initialised.
    void AdsInitialize();
    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    bool IsBannerReady() const;
    void ShowInterstitial();
    void ShowRewardedAd();
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerShown_; }

    void Update() override;
    ~AdsManager() override;

protected:
    void OnSingletonInit() override {}

private:
    enum class Kind { Interstitial, Rewarded };
    struct Retry {
        int FailuresInARow = 0;
        float SecondsLeft = 0.0f;
        bool Pending = false;
    };

    engine::AdNetwork* Network() const;
    void InitAdsSdk();
    void OnAdsSdkInitialized();
    void OnNetworkEvent(const engine::AdEvent& event);
    void LoadInterstitial();
    void LoadRewardedAd();
    void CreateBanner();
    void ScheduleRetry(Kind kind);
    void ResetRetry(Kind kind);
    void OnRewardedFailure();
    bool IsSdkReady() const;
    Retry& RetryOf(Kind kind) { return retries_[static_cast<int>(kind)]; }

    std::string SdkKey;
    std::string InterstitialPlacementId;
    std::string RewardedPlacementId;
    std::string BannerPlacementId;
    bool IsRewardedFailing = false;
    float RewardedFailTime = 0.0f;

    bool bannerShown_ = false;
    bool interstitialInitialized_ = false;
    bool rewardedInitialized_ = false;
    bool bannerInitialized_ = false;
    bool sdkInitHandled_ = false;
    Retry retries_[2];
    // The network this manager subscribed to; kept so the subscription ends with the manager.
    std::shared_ptr<engine::AdNetwork> subscribedNetwork_;
    int subscription_ = 0;
};

} // namespace Orvane
