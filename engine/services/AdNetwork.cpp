/*
 * Turns ad error codes and event types into text, and keeps the subscriber list through which a
 * network's events reach the game. A concrete network calls Raise, which walks a snapshot of the
 * list and checks each entry against the live list just before calling it. Both lists are in
 * subscription order, and ids tie an entry in one to its twin in the other.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>

namespace engine {

// The returned view points at a string literal, so it stays valid for the whole run. A value
// outside the enum falls out of the switch and gives "Unknown".
std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::None:
        return "None";
    case AdErrorCode::NoFill:
        return "NoFill";
    case AdErrorCode::NetworkError:
        return "NetworkError";
    case AdErrorCode::NotInitialized:
        return "NotInitialized";
    case AdErrorCode::InvalidPlacement:
        return "InvalidPlacement";
    case AdErrorCode::AdNotReady:
        return "AdNotReady";
    case AdErrorCode::AlreadyShowing:
        return "AlreadyShowing";
    case AdErrorCode::DisplayFailed:
        return "DisplayFailed";
    }
    return "Unknown";
}

std::string_view AdEventTypeName(AdEventType type) {
    switch (type) {
    case AdEventType::SdkInitialized:
        return "SdkInitialized";
    case AdEventType::InterstitialLoaded:
        return "InterstitialLoaded";
    case AdEventType::InterstitialLoadFailed:
        return "InterstitialLoadFailed";
    case AdEventType::InterstitialDisplayed:
        return "InterstitialDisplayed";
    case AdEventType::InterstitialDisplayFailed:
        return "InterstitialDisplayFailed";
    case AdEventType::InterstitialClicked:
        return "InterstitialClicked";
    case AdEventType::InterstitialRevenuePaid:
        return "InterstitialRevenuePaid";
    case AdEventType::InterstitialHidden:
        return "InterstitialHidden";
    case AdEventType::RewardedLoaded:
        return "RewardedLoaded";
    case AdEventType::RewardedLoadFailed:
        return "RewardedLoadFailed";
    case AdEventType::RewardedDisplayed:
        return "RewardedDisplayed";
    case AdEventType::RewardedDisplayFailed:
        return "RewardedDisplayFailed";
    case AdEventType::RewardedClicked:
        return "RewardedClicked";
    case AdEventType::RewardedRevenuePaid:
        return "RewardedRevenuePaid";
    case AdEventType::RewardedReceivedReward:
        return "RewardedReceivedReward";
    case AdEventType::RewardedHidden:
        return "RewardedHidden";
    case AdEventType::BannerLoaded:
        return "BannerLoaded";
    case AdEventType::BannerLoadFailed:
        return "BannerLoadFailed";
    case AdEventType::BannerClicked:
        return "BannerClicked";
    case AdEventType::BannerRevenuePaid:
        return "BannerRevenuePaid";
    case AdEventType::BannerExpanded:
        return "BannerExpanded";
    case AdEventType::BannerCollapsed:
        return "BannerCollapsed";
    }
    return "Unknown";
}

// Ids count up from 1 and are not handed out again, so a stale id cannot remove a later
// subscriber. Appending at the end is what keeps the calling order.
int AdNetwork::Subscribe(Handler handler) {
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

// An id that is not in the list changes nothing, so removing twice does no harm. The remaining
// handlers keep their order.
void AdNetwork::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

// Example: with handlers 1, 2 and 3, handler 1 removes 2 and adds 4. The copy still holds 1, 2, 3;
// 2 is no longer in the live list and is skipped, 3 runs, and 4 waits for the next event.
void AdNetwork::Raise(const AdEvent& event) {
    // A copy, so that handlers may subscribe or unsubscribe while the event runs (and a handler may remove
    // itself); one removed by an earlier handler of this event is skipped, since its owner may be gone.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
        const bool subscribed = std::any_of(handlers_.begin(), handlers_.end(),
                                            [id = id](const auto& h) { return h.first == id; });
        // An empty std::function throws when called, so one that was subscribed empty is passed
        // over here.
        if (subscribed && handler) handler(event);
    }
}

} // namespace engine
