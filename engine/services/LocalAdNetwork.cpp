/*
 * Simulates an ad network with countdowns and an event queue instead of real advertisements. Calls
 * only change state or append to outbox_; Tick advances the countdowns, turns those that end into
 * events, and then raises everything queued. Interstitial and rewarded placements each have a slot
 * going from Empty to Loading to Ready and back to Empty when shown, while a single panel and a
 * single banner serve all placements. Initialize must be followed by enough ticks before loads are
 * accepted.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The values index both tables in EventFor, so their order and the order of the tables must change
// together.
enum class Step { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Hidden };

// Example: Rewarded with Step::Clicked reads index 4 of the second table, RewardedClicked. Callers
// pass the two full-screen formats; banner events are named directly where they are queued.
AdEventType EventFor(AdFormat format, Step step) {
    static constexpr AdEventType interstitial[] = {
        AdEventType::InterstitialLoaded,    AdEventType::InterstitialLoadFailed,
        AdEventType::InterstitialDisplayed, AdEventType::InterstitialDisplayFailed,
        AdEventType::InterstitialClicked,   AdEventType::InterstitialRevenuePaid,
        AdEventType::InterstitialHidden};
    static constexpr AdEventType rewarded[] = {
        AdEventType::RewardedLoaded,        AdEventType::RewardedLoadFailed, AdEventType::RewardedDisplayed,
        AdEventType::RewardedDisplayFailed, AdEventType::RewardedClicked,    AdEventType::RewardedRevenuePaid,
        AdEventType::RewardedHidden};
    return (format == AdFormat::Rewarded ? rewarded : interstitial)[static_cast<int>(step)];
}

std::string_view FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    }
    return "?";
}

} // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkTiming timing) : timing_(std::move(timing)) {}

// Only whether a key was given is remembered; the text itself is dropped when the call returns.
void LocalAdNetwork::SetSdkKey(std::string key) {
    hasKey_ = !key.empty();
}

// Only starts the countdown; Tick sets initialized_ when it ends. A missing key is logged and does
// not stop the start.
void LocalAdNetwork::Initialize() {
    if (initialized_ || initializing_) return;
    if (!hasKey_) Log::Warning("Local ad network: starting without an SDK key");
    initializing_ = true;
    initSecondsLeft_ = timing_.InitializeSeconds;
}

void LocalAdNetwork::LoadInterstitial(std::string_view placementId) {
    Load(AdFormat::Interstitial, placementId);
}
bool LocalAdNetwork::IsInterstitialReady(std::string_view placementId) const {
    return IsReady(AdFormat::Interstitial, placementId);
}
void LocalAdNetwork::ShowInterstitial(std::string_view placementId) {
    Show(AdFormat::Interstitial, placementId);
}

void LocalAdNetwork::LoadRewarded(std::string_view placementId) {
    Load(AdFormat::Rewarded, placementId);
}
bool LocalAdNetwork::IsRewardedReady(std::string_view placementId) const {
    return IsReady(AdFormat::Rewarded, placementId);
}
void LocalAdNetwork::ShowRewarded(std::string_view placementId) {
    Show(AdFormat::Rewarded, placementId);
}

// There is one banner at a time, so a new one replaces the old with its Loaded, Shown and Paid
// flags cleared. A refused call leaves an existing banner as it was.
void LocalAdNetwork::CreateBanner(std::string_view placementId, BannerPosition position) {
    if (!initialized_ || placementId.empty()) {
        Queue(AdEventType::BannerLoadFailed, placementId,
              initialized_ ? AdErrorCode::InvalidPlacement : AdErrorCode::NotInitialized);
        return;
    }
    banner_ = Banner{std::string(placementId), position, Color(), false, false, false, timing_.LoadSeconds};
}

void LocalAdNetwork::SetBannerBackgroundColor(std::string_view placementId, Color color) {
    if (banner_ && banner_->PlacementId == placementId) banner_->Background = color;
}

// May be called before the banner has loaded: Shown is then remembered, and Tick calls this again
// once loading ends. Paid limits the revenue event to one per created banner, so hiding and
// showing again pays nothing more.
void LocalAdNetwork::ShowBanner(std::string_view placementId) {
    if (!banner_ || banner_->PlacementId != placementId) {
        Log::Warning("Local ad network: no banner \"{}\" to show", placementId);
        return;
    }
    banner_->Shown = true;
    if (banner_->Loaded && !banner_->Paid) {
        banner_->Paid = true;
        // Pushed directly because Queue always writes a revenue of 0.
        outbox_.push_back({AdEventType::BannerRevenuePaid,
                           banner_->PlacementId,
                           AdErrorCode::None,
                           {},
                           timing_.RevenuePerImpression});
    }
}

void LocalAdNetwork::HideBanner(std::string_view placementId) {
    if (banner_ && banner_->PlacementId == placementId) banner_->Shown = false;
}

// The view points into banner_, so it must not be kept once the banner may be replaced or has
// failed to load.
std::string_view LocalAdNetwork::BannerPlacementId() const {
    return banner_ ? std::string_view(banner_->PlacementId) : std::string_view();
}

void LocalAdNetwork::PressBanner() {
    if (!BannerShown()) return;
    for (AdEventType type :
         {AdEventType::BannerClicked, AdEventType::BannerExpanded, AdEventType::BannerCollapsed})
        Queue(type, banner_->PlacementId);
}

// The switch is read when a load finishes, not when it starts, so setting it also fails loads
// already under way.
void LocalAdNetwork::SetFailLoads(AdFormat format, bool fail, AdErrorCode code) {
    Fail(format).Loads = fail;
    Fail(format).LoadCode = code;
}

void LocalAdNetwork::SetFailDisplays(AdFormat format, bool fail) {
    Fail(format).Displays = fail;
}

void LocalAdNetwork::BeginFrame() {
    Tick(Engine::Instance().UnscaledDeltaTime());
}

// A negative step counts as 0, so no countdown can grow. Handlers run only at the very end, so
// nothing they do can alter the slot maps or the banner while these are being walked.
void LocalAdNetwork::Tick(float unscaledDeltaSeconds) {
    const float dt = unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0f;
    // The subtraction sits behind the flag, so time is taken off only while starting. With the
    // default 0.5 and steps of 0.25 the second tick finishes.
    if (initializing_ && (initSecondsLeft_ -= dt) <= 0.0f) {
        initializing_ = false;
        initialized_ = true;
        Log::Info("Local ad network: initialised");
        Queue(AdEventType::SdkInitialized, {});
    }
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        for (auto& [placement, slot] : Slots(format))
            if (slot.State == SlotState::Loading && (slot.SecondsLeft -= dt) <= 0.0f)
                FinishLoad(format, placement, slot);
    if (banner_ && !banner_->Loaded && (banner_->SecondsLeft -= dt) <= 0.0f) {
        if (Fail(AdFormat::Banner).Loads) {
            Queue(AdEventType::BannerLoadFailed, banner_->PlacementId, Fail(AdFormat::Banner).LoadCode);
            banner_.reset(); // a failed banner is not retried by the network; it must be created again
        } else {
            // Loaded must be set before ShowBanner is called, or no revenue would be queued;
            // queueing BannerLoaded first keeps it ahead of the revenue event.
            banner_->Loaded = true;
            Queue(AdEventType::BannerLoaded, banner_->PlacementId);
            if (banner_->Shown) ShowBanner(banner_->PlacementId);
        }
    }
    // The test for more than 0 lets the countdown cross zero once per panel. From 5 with steps of
    // 2 it goes 3, 1, -1; the last is set to 0 and the reward is granted.
    if (panel_.Showing && panel_.SecondsUntilCloseButton > 0.0f) {
        panel_.SecondsUntilCloseButton -= dt;
        if (panel_.SecondsUntilCloseButton <= 0.0f) {
            panel_.SecondsUntilCloseButton = 0.0f;
            GrantRewardOnce();
        }
    }

    // Events that handlers cause now wait for the next tick, as a real network's would.
    std::vector<AdEvent> due;
    // Swapping also keeps the loop valid, since a handler that queues an event would otherwise
    // grow the vector being walked. A load or show begun by a handler starts counting in the next
    // tick, with its full delay.
    due.swap(outbox_);
    for (const AdEvent& event : due)
        Raise(event);
}

bool LocalAdNetwork::PressClose() {
    if (!panel_.CloseButtonShown()) return false;
    // Both are copied out first because resetting the panel clears them, and the Hidden event
    // needs them. By now a rewarded panel has queued its reward, so Hidden follows it.
    const AdFormat format = panel_.Format;
    const std::string placement = panel_.PlacementId;
    panel_ = AdPanel{};
    Queue(EventFor(format, Step::Hidden), placement);
    return true;
}

void LocalAdNetwork::PressAd() {
    if (panel_.Showing) Queue(EventFor(panel_.Format, Step::Clicked), panel_.PlacementId);
}

// Refusals are reported as a queued LoadFailed event, NotInitialized taking precedence over an
// empty placement id. A repeated call while loading or ready is ignored without an event and does
// not restart the delay.
void LocalAdNetwork::Load(AdFormat format, std::string_view placementId) {
    if (!initialized_ || placementId.empty()) {
        Queue(EventFor(format, Step::LoadFailed), placementId,
              initialized_ ? AdErrorCode::InvalidPlacement : AdErrorCode::NotInitialized);
        return;
    }
    auto& slots = Slots(format);
    // The maps use std::less<>, so the lookup takes the string_view as it is; a string is built
    // only for a new placement.
    auto it = slots.find(placementId);
    if (it == slots.end()) it = slots.emplace(std::string(placementId), Slot{}).first;
    if (it->second.State != SlotState::Empty) return; // already loading or loaded
    it->second = {SlotState::Loading, timing_.LoadSeconds};
}

void LocalAdNetwork::FinishLoad(AdFormat format, const std::string& placementId, Slot& slot) {
    if (Fail(format).Loads) {
        // Back to Empty, so that the placement can be loaded again; Load ignores any other state.
        slot.State = SlotState::Empty;
        Queue(EventFor(format, Step::LoadFailed), placementId, Fail(format).LoadCode);
    } else {
        slot.State = SlotState::Ready;
        Queue(EventFor(format, Step::Loaded), placementId);
    }
}

bool LocalAdNetwork::IsReady(AdFormat format, std::string_view placementId) const {
    const auto& slots = Slots(format);
    auto it = slots.find(placementId);
    return it != slots.end() && it->second.State == SlotState::Ready;
}

// The checks run from panel to slot to failure switch, and each refusal queues one DisplayFailed
// event with its own code. The first two leave the slot alone, so a ready advertisement survives
// an AlreadyShowing refusal.
void LocalAdNetwork::Show(AdFormat format, std::string_view placementId) {
    const AdEventType failed = EventFor(format, Step::DisplayFailed);
    if (panel_.Showing) {
        Queue(failed, placementId, AdErrorCode::AlreadyShowing);
        return;
    }
    if (!IsReady(format, placementId)) {
        Queue(failed, placementId, AdErrorCode::AdNotReady);
        return;
    }
    // IsReady has just found this entry, so find cannot miss. The slot is emptied before the
    // failure switch is read, so a failed display also uses up the advertisement and needs a new
    // load.
    Slots(format).find(placementId)->second.State = SlotState::Empty; // an advertisement shows once
    if (Fail(format).Displays) {
        Queue(failed, placementId, AdErrorCode::DisplayFailed);
        return;
    }
    Log::Info("Local ad network: showing the {} advertisement \"{}\"", FormatName(format), placementId);
    panel_ = AdPanel{true, format, std::string(placementId), timing_.CloseButtonSeconds};
    // Reset for each new panel; otherwise the reward of an earlier one would block this one's.
    rewardGranted_ = false;
    Queue(EventFor(format, Step::Displayed), placementId);
    outbox_.push_back({EventFor(format, Step::RevenuePaid),
                       std::string(placementId),
                       AdErrorCode::None,
                       {},
                       timing_.RevenuePerImpression});
    // With a close delay of 0 or less Tick would skip its countdown, so the reward is granted
    // here, after Displayed and RevenuePaid are queued.
    if (panel_.SecondsUntilCloseButton <= 0.0f) {
        panel_.SecondsUntilCloseButton = 0.0f;
        GrantRewardOnce();
    }
}

// Called when the close button appears, from Tick or straight from Show. Interstitials leave at
// the first test.
void LocalAdNetwork::GrantRewardOnce() {
    if (panel_.Format != AdFormat::Rewarded || rewardGranted_) return;
    rewardGranted_ = true;
    outbox_.push_back(
        {AdEventType::RewardedReceivedReward, panel_.PlacementId, AdErrorCode::None, timing_.Reward, 0.0});
}

void LocalAdNetwork::Queue(AdEventType type, std::string_view placementId, AdErrorCode error) {
    outbox_.push_back({type, std::string(placementId), error, {}, 0.0});
}

std::map<std::string, LocalAdNetwork::Slot, std::less<>>& LocalAdNetwork::Slots(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitials_;
}

const std::map<std::string, LocalAdNetwork::Slot, std::less<>>& LocalAdNetwork::Slots(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewarded_ : interstitials_;
}

} // namespace engine
