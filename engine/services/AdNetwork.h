// The ad network the game's ads manager talks to: interstitial, rewarded and banner advertisements by
// placement id, readiness queries and the network's events. Events reach subscribers on the thread that
// drives the network (the main thread), in subscription order.
#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdErrorCode {
    None,
    NoFill,
    NetworkError,
    NotInitialized,
    InvalidPlacement,
    AdNotReady,
    AlreadyShowing,
    DisplayFailed,
};
std::string_view AdErrorCodeName(AdErrorCode code);

// Everything the network reports, grouped by format in the order of the real flow of each.
enum class AdEventType {
    SdkInitialized,
    InterstitialLoaded,
    InterstitialLoadFailed,
    InterstitialDisplayed,
    InterstitialDisplayFailed,
    InterstitialClicked,
    InterstitialRevenuePaid,
    InterstitialHidden,
    RewardedLoaded,
    RewardedLoadFailed,
    RewardedDisplayed,
    RewardedDisplayFailed,
    RewardedClicked,
    RewardedRevenuePaid,
    RewardedReceivedReward,
    RewardedHidden,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerRevenuePaid,
    BannerExpanded,
    BannerCollapsed,
};
std::string_view AdEventTypeName(AdEventType type);

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct AdEvent {
    AdEventType Type = AdEventType::SdkInitialized;
    std::string PlacementId;
    AdErrorCode Error = AdErrorCode::None; // load and display failures
    AdReward Reward;                       // RewardedReceivedReward
    double Revenue = 0.0;                  // the revenue events
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdNetwork {
public:
    using Handler = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    // Adds a subscriber; the id removes it again. Subscribing or removing inside an event is safe: a
    // subscriber added then hears from the next event on; one removed then is not called again, also not
    // for the rest of this event.
    int Subscribe(Handler handler);
    void Unsubscribe(int id);

    // The key is a deployment secret: implementations keep it and never log it.
    virtual void SetSdkKey(std::string key) = 0;
    // Starts the network; SdkInitialized follows when it is ready. Nothing when already started.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(std::string_view placementId) = 0;
    virtual bool IsInterstitialReady(std::string_view placementId) const = 0;
    virtual void ShowInterstitial(std::string_view placementId) = 0;

    virtual void LoadRewarded(std::string_view placementId) = 0;
    virtual bool IsRewardedReady(std::string_view placementId) const = 0;
    virtual void ShowRewarded(std::string_view placementId) = 0;

    virtual void CreateBanner(std::string_view placementId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view placementId, Color color) = 0;
    virtual void ShowBanner(std::string_view placementId) = 0;
    virtual void HideBanner(std::string_view placementId) = 0;

protected:
    // Runs every subscriber with the event, in subscription order.
    void Raise(const AdEvent& event);

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

} // namespace engine
