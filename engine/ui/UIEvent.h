// A list of listeners invoked together (a button's onClick, a trigger's events). Each listener is added
// with its owner and is dropped once the owner is destroyed, so a closure over a destroyed panel is
// never called; an unowned one is spelled out. Listeners added or removed while it is being invoked
// take effect from the next invocation.
#pragma once

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Unowned.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Gives an id for RemoveListener; 0 (and nothing added) when the owner is already destroyed.
    uint64_t AddListener(const Object& owner, Listener f) {
        if (!owner.IsAlive()) {
            Log::Warning("A listener was not added: its owner has been destroyed");
            return 0;
        }
        return Add(owner.RegistrySlot(), owner.RegistryGeneration(), std::move(f));
    }
    uint64_t AddListener(UnownedTag, Listener f) { return Add(ObjectRegistry::EmptySlot, 0, std::move(f)); }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners whose owners are alive.
    int ListenerCount() const {
        int count = 0;
        for (const Entry& e : listeners_)
            count += e.OwnerAlive() ? 1 : 0;
        return count;
    }

    // A listener throwing is logged and the others still run.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Entry& e) { return !e.OwnerAlive(); });
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            // An earlier listener may have destroyed this one's owner.
            if (e.Call && e.OwnerAlive()) GuardedCall("A UI event listener", [&] { e.Call(args...); });
        std::erase_if(listeners_, [](const Entry& e) { return !e.OwnerAlive(); });
    }

private:
    struct Entry {
        uint64_t Id;
        uint32_t OwnerSlot;
        uint32_t OwnerGeneration;
        Listener Call;
        bool OwnerAlive() const {
            return OwnerSlot == ObjectRegistry::EmptySlot ||
                   ObjectRegistry::IsAlive(OwnerSlot, OwnerGeneration);
        }
    };
    uint64_t Add(uint32_t slot, uint32_t generation, Listener f) {
        listeners_.push_back({nextId_, slot, generation, std::move(f)});
        return nextId_++;
    }

    std::vector<Entry> listeners_;
    uint64_t nextId_ = 1;
};

} // namespace engine
