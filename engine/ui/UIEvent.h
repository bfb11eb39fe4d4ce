// A list of listeners invoked together (a button's onClick, a trigger's events). Listeners added or
// removed while it is being invoked take effect from the next invocation.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Gives an id for RemoveListener.
    uint64_t AddListener(Listener f) {
        listeners_.push_back({nextId_, std::move(f)});
        return nextId_++;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.Call) e.Call(args...);
    }

private:
    struct Entry {
        uint64_t Id;
        Listener Call;
    };
    std::vector<Entry> listeners_;
    uint64_t nextId_ = 1;
};

} // namespace engine
