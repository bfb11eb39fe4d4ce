// The attribution service: named events with ordered text parameters, and conversion data.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Told by the service what it learnt about where the install came from.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void OnConversionData(const EventParameters& data) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(const EventParameters& data) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SetDebug(bool debug) = 0;
    // The developer key is a deployment secret: kept, never logged. The listener (may be null) must
    // outlive the service.
    virtual void Initialize(std::string_view developerKey, std::string_view appId,
                            ConversionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void TrackEvent(std::string_view name, const EventParameters& parameters) = 0;
    // A line in the service's own log.
    virtual void LogLine(std::string_view tag, std::string_view text) = 0;
};

} // namespace engine
