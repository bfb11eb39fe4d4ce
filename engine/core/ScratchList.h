// A list borrowed for the length of a scope from a free list of lists that keep their storage, so that
// work done again and again (a tree toggled, handlers gathered) allocates only the first time at each
// depth of nesting. One thread, like the rest of the engine.
#pragma once

#include <utility>
#include <vector>

namespace engine {

template <typename T> class ScratchList {
public:
    ScratchList() {
        std::vector<std::vector<T>>& free = Free();
        if (!free.empty()) {
            list_ = std::move(free.back());
            free.pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        Free().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> free;
        return free;
    }
    std::vector<T> list_;
};

} // namespace engine
