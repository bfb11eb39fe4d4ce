/*
 * Drives the advertisement cycle from SDK start to the next reload. AdsInitialize leads to
 * InitAdsSdk, which subscribes to the network and starts it; the SdkInitialized event then stores
 * the placement ids of the active kinds and requests their first loads. Every later network event
 * enters through OnNetworkEvent, which adjusts the retry and banner state and raises the matching
 * handler. Failed interstitials and rewarded advertisements leave a countdown in their Retry slot,
 * and Update turns it into a new load. The placement ids stay empty until the SDK event, so a show
 * call before it only logs.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AdNetwork.h"
#include "game/services/ServiceBackends.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

using engine::AdEventType;
using engine::Log;

namespace {
// Logged while a kind's placement id is empty; the three texts ask to check that interstitial,
// rewarded video or banner advertisements were enabled. The readiness check and the show method of
// a kind share its text.
constexpr const char* InterstitialNotEnabled = "전면 광고를 활성화 했는지 확인 하세요.";
constexpr const char* RewardedNotEnabled = "리워드 비디오 광고를 활성화 했는지 확인 하세요.";
constexpr const char* BannerNotEnabled = "배너 광고를 활성화 했는지 확인 하세요.";
} // namespace

// Doubles the delay with each failure after the first: 0.1 s, 0.2 s, 0.4 s and so on. The tenth
// failure gives 0.1 * 512 = 51.2 s; the eleventh would give 102.4 s and is cut to 60 s.
float AdsManager::RetryDelayAfter(int failuresInARow) {
    // The lower bound gives a count of zero or less the first delay; the upper bound keeps the
    // power of two well inside float range however long the failures go on.
    const int doublings = std::clamp(failuresInARow - 1, 0, 30);
    return std::min(RetryDelay * std::ldexp(1.0f, doublings), RetryDelayCap);
}

// Unsubscribes from the network that issued the id, which need not be the one installed now.
AdsManager::~AdsManager() {
    if (subscribedNetwork_) subscribedNetwork_->Unsubscribe(subscription_);
}

// Looked up anew on each call, so a replaced back end is used from the next call on. The pointer
// is not owned and is null when no network is installed.
engine::AdNetwork* AdsManager::Network() const {
    return ServiceBackends::Current().AdNetwork.get();
}

void AdsManager::AdsInitialize() {
    engine::AdNetwork* network = Network();
    if (!network) {
        Log::Error("AdsManager: no ad network is installed");
        return;
    }
    if (!network->IsInitialized()) InitAdsSdk();
}

// Relies on AdsInitialize having found a network, since it uses the pointer without a check of its
// own.
void AdsManager::InitAdsSdk() {
    if (!kGameSetting || !kGameSetting->SharedInfo) {
        Log::Error("AdsManager has no GameSetting; the ad network is not started");
        return;
    }
    const std::shared_ptr<engine::AdNetwork>& network = ServiceBackends::Current().AdNetwork;
    // A repeated start on the same network keeps the existing subscription; a second one would
    // deliver each event twice. On a different network the old subscription is ended first, while
    // its id is still known.
    if (subscribedNetwork_ != network) {
        if (subscribedNetwork_) subscribedNetwork_->Unsubscribe(subscription_);
        subscribedNetwork_ = network;
        // A destroyed manager whose memory is not yet freed hears nothing.
        subscription_ =
            network->Subscribe([self = engine::Handle<AdsManager>(this)](const engine::AdEvent& e) {
                if (AdsManager* manager = self.Get()) manager->OnNetworkEvent(e);
            });
    }
    // By now the subscription is in place, so an SdkInitialized event raised from inside
    // Initialize is not missed.
    SdkKey = kGameSetting->SharedInfo->adSdkKey;
    network->SetSdkKey(SdkKey);
    network->Initialize();
}

// Reached only through the subscription, which InitAdsSdk makes after checking the settings that
// are dereferenced here.
void AdsManager::OnAdsSdkInitialized() {
    // A repeated SDK event must not request the loads again or create a second banner.
    if (sdkInitHandled_) return;
    sdkInitHandled_ = true;
    Log::Info("Ad network SDK initialised");
    const GameSettingSharedInfo& info = *kGameSetting->SharedInfo;
    if (kIsInterstitialActive) {
        if (info.adPlacementID_AOS_Interstitial.empty())
            Log::Warning("GameSetting: adPlacementID_AOS_Interstitial is empty");
        InterstitialPlacementId = info.adPlacementID_AOS_Interstitial;
        // Set before the load request, because OnNetworkEvent drops events of a kind whose flag is
        // off and the network may answer within the call.
        interstitialInitialized_ = true;
        LoadInterstitial();
    }
    if (kIsRewardVideoActive) {
        if (info.adPlacementID_AOS_Reward.empty())
            Log::Warning("GameSetting: adPlacementID_AOS_Reward is empty");
        RewardedPlacementId = info.adPlacementID_AOS_Reward;
        rewardedInitialized_ = true;
        LoadRewardedAd();
    }
    if (kIsBannerActive) {
        if (info.adPlacementID_AOS_Banner.empty())
            Log::Warning("GameSetting: adPlacementID_AOS_Banner is empty");
        BannerPlacementId = info.adPlacementID_AOS_Banner;
        bannerInitialized_ = true;
        // Creating the banner leaves bannerShown_ false, so it counts as hidden until ShowBanner
        // is called.
        CreateBanner();
    }
}

// Only sends the request; the result comes back as an InterstitialLoaded or InterstitialLoadFailed
// event, which resets or schedules the retry.
void AdsManager::LoadInterstitial() {
    if (engine::AdNetwork* network = Network()) {
        Log::Info("Loading...");
        network->LoadInterstitial(InterstitialPlacementId);
    }
}

void AdsManager::LoadRewardedAd() {
    if (engine::AdNetwork* network = Network()) {
        Log::Info("Load Rewarded Ad");
        network->LoadRewarded(RewardedPlacementId);
    }
}

void AdsManager::CreateBanner() {
    if (engine::AdNetwork* network = Network()) {
        network->CreateBanner(BannerPlacementId, engine::BannerPosition::TopCenter);
        network->SetBannerBackgroundColor(BannerPlacementId, engine::Color::Black());
    }
}

// Each kind has one slot, so a new failure restarts the countdown instead of queueing a second
// reload. A third failure in a row sets 0.4 s.
void AdsManager::ScheduleRetry(Kind kind) {
    Retry& retry = RetryOf(kind);
    ++retry.FailuresInARow;
    retry.SecondsLeft = RetryDelayAfter(retry.FailuresInARow);
    retry.Pending = true;
}

// The default value clears the count, the time and the pending flag together: a reload still
// counting down is cancelled, and the next failure waits 0.1 s again.
void AdsManager::ResetRetry(Kind kind) {
    RetryOf(kind) = Retry{};
}

// Load and display failures both count. The failing time is measured by Update from the first
// failure to the next successful load. If each reload fails at once, the ninth failure comes after
// about 25.5 s of delays and the tenth after about 51.1 s, so the tenth is the first to raise the
// give-up event.
void AdsManager::OnRewardedFailure() {
    IsRewardedFailing = true;
    if (RewardedFailTime > RewardedRetryLimit) OnRewardVideoTryAgainFailed.Raise();
    // Retried in any case, so rewarded advertisements come back once the network recovers.
    ScheduleRetry(Kind::Rewarded);
}

void AdsManager::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    RewardedFailTime = IsRewardedFailing ? RewardedFailTime + dt : 0.0f;
    for (Kind kind : {Kind::Interstitial, Kind::Rewarded}) {
        Retry& retry = RetryOf(kind);
        // Time is subtracted only from a pending slot, because the left side of the condition ends
        // the evaluation for an idle one.
        if (!retry.Pending || (retry.SecondsLeft -= dt) > 0.0f) continue;
        // Cleared before the load, so a failure reported from inside that call can set the slot
        // again without being overwritten.
        retry.Pending = false;
        kind == Kind::Interstitial ? LoadInterstitial() : LoadRewardedAd();
    }
}

// Handles the SDK event ahead of the rest, since that event sets the flags the other cases test.
// Events of a kind that was not initialised return without a log line or a handler call.
void AdsManager::OnNetworkEvent(const engine::AdEvent& event) {
    if (event.Type == AdEventType::SdkInitialized) {
        OnAdsSdkInitialized();
        return;
    }
    const std::string_view code = engine::AdErrorCodeName(event.Error);
    const bool interstitial = interstitialInitialized_, rewarded = rewardedInitialized_,
               banner = bannerInitialized_;
    switch (event.Type) {
    case AdEventType::InterstitialClicked:
        if (!interstitial) return;
        Log::Info("Interstitial Click");
        OnInterstitialClicked.Raise();
        break;
    case AdEventType::InterstitialDisplayed:
        if (!interstitial) return;
        Log::Info("Interstitial Display");
        OnInterstitialDisplayed.Raise();
        break;
    case AdEventType::InterstitialDisplayFailed:
        if (!interstitial) return;
        Log::Info("Interstitial failed to display with error code: {}", code);
        OnInterstitialDisplayFailed.Raise();
        // Reached even if a subscriber threw, because Raise logs the exception and goes on.
        ScheduleRetry(Kind::Interstitial);
        break;
    case AdEventType::InterstitialHidden:
        if (!interstitial) return;
        Log::Info("Interstitial dismissed");
        // The next load is requested before the subscribers run; for a hidden rewarded
        // advertisement the subscribers run first.
        LoadInterstitial();
        OnInterstitialHidden.Raise();
        break;
    case AdEventType::InterstitialLoaded:
        if (!interstitial) return;
        Log::Info("Interstitial loaded");
        // A successful load ends the run of failures, so a display failure right after it counts
        // as the first and waits 0.1 s.
        ResetRetry(Kind::Interstitial);
        OnInterstitialLoaded.Raise();
        break;
    case AdEventType::InterstitialLoadFailed:
        if (!interstitial) return;
        Log::Info("Interstitial failed to load with error code: {}", code);
        OnInterstitialLoadFailed.Raise();
        ScheduleRetry(Kind::Interstitial);
        break;
    case AdEventType::InterstitialRevenuePaid:
        if (!interstitial) return;
        Log::Info("Interstitial revenue paid");
        OnInterstitialAdRevenuePaid.Raise();
        break;
    case AdEventType::RewardedLoaded:
        if (!rewarded) return;
        Log::Info("Rewarded ad loaded");
        IsRewardedFailing = false;
        // Cleared here and not left to the next Update: a display failure arriving before that
        // would set the failing flag again and carry the old time on, perhaps past the give-up
        // limit.
        RewardedFailTime = 0.0f;
        ResetRetry(Kind::Rewarded);
        OnRewardVideoLoaded.Raise();
        break;
    case AdEventType::RewardedLoadFailed:
        if (!rewarded) return;
        Log::Info("Rewarded ad failed to load with error code: {}", code);
        OnRewardVideoLoadFailed.Raise();
        OnRewardedFailure();
        break;
    case AdEventType::RewardedDisplayFailed:
        if (!rewarded) return;
        Log::Info("Rewarded ad failed to display with error code: {}", code);
        OnRewardVideoDisplayFailed.Raise();
        OnRewardedFailure();
        break;
    case AdEventType::RewardedDisplayed:
        if (!rewarded) return;
        Log::Info("Rewarded ad displayed");
        OnRewardVideoDisplayed.Raise();
        break;
    case AdEventType::RewardedClicked:
        if (!rewarded) return;
        Log::Info("Rewarded ad clicked");
        OnRewardVideoClicked.Raise();
        break;
    case AdEventType::RewardedHidden:
        if (!rewarded) return;
        Log::Info("Rewarded ad dismissed");
        OnRewardVideoHidden.Raise();
        LoadRewardedAd();
        break;
    case AdEventType::RewardedReceivedReward:
        if (!rewarded) return;
        Log::Info("Rewarded ad received reward");
        OnRewardVideoAdReceivedReward.Raise();
        break;
    case AdEventType::RewardedRevenuePaid:
        if (!rewarded) return;
        Log::Info("Rewarded ad revenue paid");
        OnRewardVideoAdRevenuePaid.Raise();
        break;
    case AdEventType::BannerLoaded:
        if (!banner) return;
        Log::Info("Banner ad loaded");
        OnBannerLoaded.Raise();
        break;
    case AdEventType::BannerLoadFailed:
        if (!banner) return;
        Log::Info("Banner ad failed to load with error code: {}", code);
        // Lets the next ShowBanner reach the network again. Banners have no Retry slot, so nothing
        // is scheduled here.
        bannerShown_ = false; // the network dropped the banner
        OnBannerLoadFailed.Raise();
        break;
    case AdEventType::BannerClicked:
        if (!banner) return;
        Log::Info("Banner ad clicked");
        OnBannerClicked.Raise();
        break;
    case AdEventType::BannerRevenuePaid:
        if (!banner) return;
        Log::Info("Banner ad revenue paid");
        OnBannerResultAdRevenuePaid.Raise();
        break;
    case AdEventType::BannerExpanded:
        if (!banner) return;
        Log::Info("Banner ad Expanded");
        OnBannerAdExpanded.Raise();
        break;
    case AdEventType::BannerCollapsed:
        if (!banner) return;
        Log::Info("Banner ad Collapsed");
        OnBannerAdCollapsed.Raise();
        break;
    case AdEventType::SdkInitialized:
        break;
    }
}

// A true result also means that a network is installed, which the readiness checks rely on when
// they use Network() without testing it.
bool AdsManager::IsSdkReady() const {
    engine::AdNetwork* network = Network();
    if (network && network->IsInitialized()) return true;
    Log::Info("The ad network SDK is not ready");
    return false;
}

bool AdsManager::IsInterstitialReady() const {
    if (!IsSdkReady()) return false;
    if (InterstitialPlacementId.empty()) {
        Log::Info(InterstitialNotEnabled);
        return false;
    }
    if (!Network()->IsInterstitialReady(InterstitialPlacementId)) {
        Log::Info("전면 광고가 준비되지 않았습니다.");
        return false;
    }
    return true;
}

bool AdsManager::IsRewardedAdReady() const {
    if (!IsSdkReady()) return false;
    if (RewardedPlacementId.empty()) {
        Log::Info(RewardedNotEnabled);
        return false;
    }
    if (!Network()->IsRewardedReady(RewardedPlacementId)) {
        Log::Info("리워드 비디오 광고가 준비되지 않았습니다.");
        return false;
    }
    return true;
}

// Asks the network nothing about the banner itself: true means that the SDK is up and an id is
// set, not that a banner has loaded.
bool AdsManager::IsBannerReady() const {
    if (!IsSdkReady()) return false;
    if (BannerPlacementId.empty()) {
        Log::Info(BannerNotEnabled);
        return false;
    }
    return true;
}

// Without a placement id the call ends with a log line and raises no event. With an id but nothing
// loaded, subscribers get OnInterstitialNotReady; what happens after a successful request arrives
// as network events.
void AdsManager::ShowInterstitial() {
    if (InterstitialPlacementId.empty()) {
        Log::Info(InterstitialNotEnabled);
        return;
    }
    engine::AdNetwork* network = Network();
    if (network && network->IsInterstitialReady(InterstitialPlacementId)) {
        Log::Info("ShowInterstitial");
        network->ShowInterstitial(InterstitialPlacementId);
    } else {
        Log::Info("Ad not ready");
        OnInterstitialNotReady.Raise();
    }
}

void AdsManager::ShowRewardedAd() {
    if (RewardedPlacementId.empty()) {
        Log::Info(RewardedNotEnabled);
        return;
    }
    engine::AdNetwork* network = Network();
    if (network && network->IsRewardedReady(RewardedPlacementId)) {
        Log::Info("Show Rewarded Ad");
        network->ShowRewarded(RewardedPlacementId);
    } else {
        OnRewardVideoNotReady.Raise();
        Log::Info("Ad not ready");
    }
}

// Repeated calls do nothing while the banner is shown. Without a network the flag stays false, so
// a later call can still show it.
void AdsManager::ShowBanner() {
    if (BannerPlacementId.empty()) {
        Log::Info(BannerNotEnabled);
        return;
    }
    engine::AdNetwork* network = Network();
    if (bannerShown_ || !network) return;
    Log::Info("Show Banner");
    network->ShowBanner(BannerPlacementId);
    bannerShown_ = true;
}

// The banner is not created anew afterwards; ShowBanner uses the one made at SDK start.
void AdsManager::HideBanner() {
    if (BannerPlacementId.empty()) {
        Log::Info(BannerNotEnabled);
        return;
    }
    engine::AdNetwork* network = Network();
    if (!bannerShown_ || !network) return;
    Log::Info("Hide Banner");
    network->HideBanner(BannerPlacementId);
    bannerShown_ = false;
}

} // namespace Orvane
