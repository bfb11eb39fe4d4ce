// A parameterless multicast event of the ads manager: subscribers run in the order they were added.
#pragma once

#include "engine/core/GuardedCall.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class AdEventHandler {
public:
    using Callback = std::function<void()>;

    // Adds a subscriber; the id removes it again.
    uint64_t operator+=(Callback callback) {
        subscribers_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void Remove(uint64_t id) {
        std::erase_if(subscribers_, [id](const Entry& e) { return e.Id == id; });
    }
    bool HasSubscribers() const { return !subscribers_.empty(); }

    // A copy is walked, so a subscriber may add or remove subscribers while it runs. Events come from the
    // ad network's step of the frame: what a subscriber throws is logged and stops there.
    void Raise() const {
        const std::vector<Entry> snapshot = subscribers_;
        for (const Entry& e : snapshot)
            if (e.Call) engine::GuardedCall("An ads manager event", e.Call);
    }

private:
    struct Entry {
        uint64_t Id;
        Callback Call;
    };
    std::vector<Entry> subscribers_;
    uint64_t nextId_ = 1;
};
