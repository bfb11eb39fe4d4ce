// Delayed calls by name of one engine: each belongs to a component and runs at the first frame whose
// scaled time reaches it, once or repeating, until cancelled or its component is destroyed.
#pragma once

#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class DelayedCallQueue {
public:
    // Due at scaled time `due`; a repeating call then every `interval` seconds (every frame when the
    // interval is not positive).
    void Schedule(Component& owner, std::string name, double due, float interval, bool repeating,
                  std::function<void()> call);
    // By name, or every call of the owner.
    void Cancel(const Component& owner, std::string_view name, bool all);
    bool IsScheduled(const Component& owner, std::string_view name, bool any) const;
    // Runs what is due at scaled time `time`. Calls scheduled meanwhile wait for a later frame.
    void RunDue(double time);
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Handle<Component> Owner;
        std::string Name;
        double Due = 0;
        float Interval = 0;
        bool Repeating = false;
        bool Cancelled = false;
        std::function<void()> Run;
    };
    std::vector<Call> calls_;
};

} // namespace engine
