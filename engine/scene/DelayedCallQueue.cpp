/*
 * Keeps delayed calls in one vector and runs those that have come due, in the order they were
 * scheduled. Cancelling only marks an entry, since it may happen inside a running call; RunDue
 * erases the marked entries after its loop.
 */
#include "engine/scene/DelayedCallQueue.h"

#include "engine/core/GuardedCall.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace engine {
namespace {
constexpr double TimeEpsilon = 1e-9;
}

void DelayedCallQueue::Schedule(Component& owner, std::string name, double due, float interval,
                                bool repeating, std::function<void()> call) {
    Call c;
    c.Owner = Handle<Component>(&owner);
    c.Name = std::move(name);
    c.Due = due;
    c.Interval = interval;
    c.Repeating = repeating;
    c.Run = std::move(call);
    calls_.push_back(std::move(c));
}

void DelayedCallQueue::Cancel(const Component& owner, std::string_view name, bool all) {
    for (auto& c : calls_)
        if (c.Owner.RawPointer() == &owner && (all || c.Name == name)) c.Cancelled = true;
}

bool DelayedCallQueue::IsScheduled(const Component& owner, std::string_view name, bool any) const {
    for (auto& c : calls_)
        if (!c.Cancelled && c.Owner.Is(&owner) && (any || c.Name == name)) return true;
    return false;
}

void DelayedCallQueue::RunDue(double time) {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& c = calls_[i];
        if (c.Cancelled) continue;
        if (!c.Owner.IsAlive()) {
            c.Cancelled = true;
            continue;
        }
        if (time + TimeEpsilon < c.Due) continue;
        // The function runs from a local, because a call that schedules another may move the
        // entries in memory while it executes.
        std::function<void()> run;
        if (c.Repeating) {
            run = c.Run;
            // At most once per frame; a non-positive interval repeats every frame.
            c.Due = c.Interval > 0 ? c.Due + c.Interval : time + TimeEpsilon * 2;
            // Missed repeats are dropped, not caught up: with due 1, interval 0.5 and time 2.3,
            // the next due of 1.5 has already passed, so it becomes 2.8.
            if (c.Due + TimeEpsilon <= time) c.Due = time + c.Interval;
        } else {
            run = std::move(c.Run);
            // Marked before the run, so IsScheduled no longer counts this entry inside its own
            // call.
            c.Cancelled = true;
        }
        const Component* owner = c.Owner.Get();
        // The vector may grow inside the call; c is not used after it.
        GuardedCall([&] { return fmt::format("A delayed call of a component on \"{}\"", owner->Name()); },
                    [&] {
                        if (run) run();
                    });
    }
    std::erase_if(calls_, [](const Call& c) { return c.Cancelled; });
}

} // namespace engine
