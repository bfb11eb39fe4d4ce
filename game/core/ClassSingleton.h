// Plain-class singleton constructed once, on the first read, under a lock; safe from several threads.
// T keeps its parameterless constructor private and befriends ClassSingleton<T>.
#pragma once

#include "game/core/TypeName.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

template <typename T> class ClassSingleton {
public:
    ClassSingleton() = default;

    // Raises std::logic_error for a T that can be constructed from outside.
    static T& Instance() {
        T* current = instance.load(std::memory_order_seq_cst);
        if (!current) {
            CreateInstance();
            current = instance.load(std::memory_order_seq_cst);
        }
        return *current;
    }

private:
    static void CreateInstance() {
        std::lock_guard<std::mutex> lock(instanceLock);
        if (instance.load(std::memory_order_seq_cst)) return;
        if constexpr (std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> ||
                      std::is_move_constructible_v<T>) {
            throw std::logic_error(
                game::ShortTypeName<T>() +
                " has at least one accesible ctor making it impossible to enforce singleton "
                "behaviour");
        } else {
            owned.reset(new T());
            instance.store(owned.get(), std::memory_order_seq_cst);
        }
    }

    static inline std::mutex instanceLock;
    static inline std::atomic<T*> instance{nullptr};
    static inline std::unique_ptr<T> owned;
};
