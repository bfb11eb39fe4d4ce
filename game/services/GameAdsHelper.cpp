/*
 * Turns a request for an advertisement into one call of a result callback. OnRewardedAd and
 * OnInterstitialAd store the callback map, check readiness and show the advertisement; an event
 * from the ads manager or a time limit in Update then finishes the request through
 * InvokeAdCallback. Init has to run first, since it starts the ads manager and makes the
 * subscriptions that bring those events here.
 */
#include "game/services/GameAdsHelper.h"

#include "engine/scene/Time.h"
#include "game/services/AdsManager.h"
#include "game/services/VelmoraInterstitialAdsController.h"
#include "game/ui/hud/GameUIManager.h"

namespace {
void SetIndicator(bool on) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetIndicator(on);
}
} // namespace

void GameAdsHelper::Init() {
    if (initialized_) return;
    Orvane::AdsManager* ads = Orvane::AdsManager::Instance();
    if (!ads) return;
    // Set only once the ads manager exists, so an Init that came too early can be repeated, while
    // a later call cannot subscribe twice.
    initialized_ = true;
    ads->AdsInitialize();
    // The subscription ids are not kept, so the handlers stay with the ads manager; the handle
    // makes them do nothing once this helper is gone.
    auto on = [self = engine::Handle<GameAdsHelper>(this)](Kind kind, bool result) {
        return [self, kind, result] {
            if (GameAdsHelper* helper = self.Get()) helper->OnAdEvent(kind, result);
        };
    };
    ads->OnInterstitialHidden += on(Kind::Interstitial, true);
    ads->OnRewardVideoHidden += on(Kind::Rewarded, true);
    ads->OnRewardVideoAdReceivedReward += on(Kind::Rewarded, true);
    ads->OnInterstitialLoadFailed += on(Kind::Interstitial, false);
    ads->OnInterstitialDisplayFailed += on(Kind::Interstitial, false);
    ads->OnRewardVideoLoadFailed += on(Kind::Rewarded, false);
    ads->OnRewardVideoDisplayFailed += on(Kind::Rewarded, false);
    // A banner failure belongs to no request; with none pending it only hides the indicator.
    ads->OnBannerLoadFailed += [self = engine::Handle<GameAdsHelper>(this)] {
        if (GameAdsHelper* helper = self.Get(); helper && !helper->CallbackDict) SetIndicator(false);
    };
}

bool GameAdsHelper::IsRewardedReady() const {
    Orvane::AdsManager* ads = Orvane::AdsManager::Instance();
    return ads && ads->IsRewardedAdReady();
}

bool GameAdsHelper::isInterstitialReady() const {
    Orvane::AdsManager* ads = Orvane::AdsManager::Instance();
    return ads && ads->IsInterstitialReady();
}

void GameAdsHelper::OnRewardedAd(CallbackMap callbacks) {
    CallbackDict = std::move(callbacks);
    pendingKind_ = Kind::Rewarded;
    waiting_ = false;
    if (VelmoraInterstitialAdsController::IsValid())
        VelmoraInterstitialAdsController::Instance()->SetLastAdsViewDateTimeToNow();
    Orvane::AdsManager* ads = Orvane::AdsManager::Instance();
    if (ads && ads->IsRewardedAdReady()) {
        SetIndicator(true);
        // Waiting begins before the show call, so an event raised inside that call can already end
        // it.
        StartWaiting(Kind::Rewarded);
        ads->ShowRewardedAd();
    } else {
        // Answers at once with the false callback and leaves the indicator alone, as this request
        // never turned it on.
        InvokeAdCallback(false, false);
    }
}

void GameAdsHelper::OnInterstitialAd(CallbackMap callbacks) {
    CallbackDict = std::move(callbacks);
    pendingKind_ = Kind::Interstitial;
    waiting_ = false;
    VelmoraInterstitialAdsController* rules = VelmoraInterstitialAdsController::Instance();
    Orvane::AdsManager* ads = Orvane::AdsManager::Instance();
    if (rules && rules->IsInterstitialAds(true) && ads && ads->IsInterstitialReady()) {
        SetIndicator(true);
        StartWaiting(Kind::Interstitial);
        ads->ShowInterstitial();
    } else {
        InvokeAdCallback(false, false);
    }
}

// Clears both timers, so time spent on an earlier request does not shorten this one.
void GameAdsHelper::StartWaiting(Kind kind) {
    pendingKind_ = kind;
    waiting_ = true;
    waitedSeconds_ = 0.0f;
    resumeGraceLeft_.reset();
}

// With no request pending, an event of either kind passes and does no more than hide the
// indicator.
void GameAdsHelper::OnAdEvent(Kind kind, bool result) {
    // An event of the other kind (a background reload failing) says nothing about the request.
    if (CallbackDict && kind != pendingKind_) return;
    InvokeAdCallback(result, true);
}

void GameAdsHelper::InvokeAdCallback(bool result, bool hideIndicator) {
    // The map is taken out and the waiting state cleared before the callback runs, so a callback
    // may start the next request without its state being wiped afterwards.
    std::optional<CallbackMap> callbacks = std::move(CallbackDict);
    // Needed after the move, because a moved-from optional still counts as holding a value.
    CallbackDict.reset();
    waiting_ = false;
    resumeGraceLeft_.reset();
    if (hideIndicator) SetIndicator(false);
    if (!callbacks) return;
    // A result without an entry, or with an empty function, is passed over.
    auto it = callbacks->find(result);
    if (it != callbacks->end() && it->second) it->second();
}

void GameAdsHelper::Update() {
    // Time is not counted while the application is paused.
    if (!waiting_ || !CallbackDict || paused_) return;
    const float dt = engine::Time::UnscaledDeltaTime();
    waitedSeconds_ += dt;
    if (resumeGraceLeft_) *resumeGraceLeft_ -= dt;
    // Two limits end the wait with a false result: the total time since the request, and the
    // shorter countdown that OnResume may have started.
    if (waitedSeconds_ >= AdTimeoutSeconds || (resumeGraceLeft_ && *resumeGraceLeft_ <= 0.0f))
        InvokeAdCallback(false, true);
}

void GameAdsHelper::OnResume() {
    // A return to the application can arrive as both an unpause and a focus event; the second must
    // not restart the countdown.
    if (waiting_ && CallbackDict && !resumeGraceLeft_) resumeGraceLeft_ = ResumeGraceSeconds;
}

void GameAdsHelper::OnApplicationPause(bool paused) {
    paused_ = paused;
    if (!paused) OnResume();
}

void GameAdsHelper::OnApplicationFocus(bool focused) {
    if (focused) OnResume();
}
