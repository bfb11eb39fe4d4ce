// The social service: initialised once at start, then told of every app activation.
#pragma once

#include <functional>

namespace engine {

class SocialService {
public:
    virtual ~SocialService() = default;
    // `done` runs once the service is ready (it may run inside the call).
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

} // namespace engine
