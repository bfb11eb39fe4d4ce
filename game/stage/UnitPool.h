// The free units of one kind under integer keys (first given back, first taken again) and the units in
// use, in the order taken. It holds weak handles: the scene owns the objects. Once warm (each key's
// queue and the in-use list at their largest), taking and giving back allocate nothing.
#pragma once

#include "engine/scene/Handle.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

template <class T> class UnitPool {
public:
    // A first-in first-out queue over one growing buffer.
    class Queue {
    public:
        bool Contains(const T& unit) const {
            return std::any_of(items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end(),
                               [&](const engine::Handle<T>& h) { return h.Is(&unit); });
        }
        size_t Count() const { return items_.size() - head_; }
        void Push(T& unit) { items_.emplace_back(&unit); }
        // The first live unit, or nullptr; units destroyed while queued are dropped.
        T* Pop() {
            T* unit = nullptr;
            while (!unit && head_ < items_.size())
                unit = items_[head_++].Get();
            if (head_ == items_.size()) {
                items_.clear();
                head_ = 0;
            } else if (head_ >= 16 && head_ * 2 >= items_.size()) {
                items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
                head_ = 0;
            }
            return unit;
        }
        // The queued units, first to be taken first.
        std::vector<T*> Units() const {
            std::vector<T*> out;
            for (size_t i = head_; i < items_.size(); ++i)
                if (T* u = items_[i].Get()) out.push_back(u);
            return out;
        }

    private:
        std::vector<engine::Handle<T>> items_;
        size_t head_ = 0;
    };

    using KeyOf = int (*)(const T&);
    explicit UnitPool(KeyOf keyOf) : keyOf_(keyOf) {}

    // The queue of a key, or nullptr when nothing of that key was ever given back.
    const Queue* QueueOf(int key) const {
        const auto it = queues_.find(key);
        return it == queues_.end() ? nullptr : &it->second;
    }
    const std::vector<engine::Handle<T>>& Used() const { return used_; }
    int KeyOfUnit(const T& unit) const { return keyOf_(unit); }

    // The first free unit queued under key, or nullptr.
    T* TakeFree(int key) {
        const auto it = queues_.find(key);
        return it == queues_.end() ? nullptr : it->second.Pop();
    }
    // Counts the unit as in use, once.
    void MarkUsed(T& unit) {
        if (std::none_of(used_.begin(), used_.end(), [&](const engine::Handle<T>& h) { return h.Is(&unit); }))
            used_.emplace_back(&unit);
    }
    // Ends the unit's use and queues it, once, under its own key.
    void GiveBack(T& unit) {
        const auto it =
            std::find_if(used_.begin(), used_.end(), [&](const engine::Handle<T>& h) { return h.Is(&unit); });
        if (it != used_.end()) used_.erase(it);
        Enqueue(unit);
    }
    // Gives back every unit in use, the last taken first, calling release on each before it is queued.
    template <class Release> void GiveBackAll(Release&& release) {
        for (size_t i = used_.size(); i-- > 0;) {
            if (T* unit = used_[i].Get()) {
                release(*unit);
                Enqueue(*unit);
            }
        }
        used_.clear();
    }

private:
    void Enqueue(T& unit) {
        Queue& queue = queues_[keyOf_(unit)];
        if (!queue.Contains(unit)) queue.Push(unit);
    }

    KeyOf keyOf_;
    std::map<int, Queue> queues_;
    std::vector<engine::Handle<T>> used_;
};
