/*
 * Writes ad network calls down as text in Calls and passes events made by a test on to the
 * subscribers, without adding those events to Calls.
 */
#include "engine/services/RecordingAdNetwork.h"

#include <fmt/format.h>

namespace engine {

void RecordingAdNetwork::SetSdkKey(std::string key) {
    SdkKey = std::move(key);
    Record("SetSdkKey", {});
}

void RecordingAdNetwork::CreateBanner(std::string_view placementId, BannerPosition position) {
    // Any position other than TopCenter is recorded as bottom.
    Record(position == BannerPosition::TopCenter ? "CreateBanner top" : "CreateBanner bottom", placementId);
}

void RecordingAdNetwork::SetBannerBackgroundColor(std::string_view placementId, Color color) {
    Record(fmt::format("SetBannerBackgroundColor {} {} {} {}", color.r, color.g, color.b, color.a),
           placementId);
}

void RecordingAdNetwork::Emit(AdEventType type, std::string_view placementId, AdErrorCode error) {
    Raise({type, std::string(placementId), error, {}, 0.0});
}

void RecordingAdNetwork::Record(std::string_view operation, std::string_view argument) {
    // An empty argument leaves no trailing space: "ShowBanner" with "p" gives "ShowBanner p",
    // without it just "ShowBanner".
    Calls.push_back(argument.empty() ? std::string(operation) : fmt::format("{} {}", operation, argument));
}

} // namespace engine
