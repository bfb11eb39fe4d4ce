// Component base whose destruction handler empties the collections and drops the references held in
// its fields. Each class lists its own fields in CleanupFields (own fields first, then the base's).
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class BaseBehaviour : public engine::Component {
public:
    BaseBehaviour() = default;
    void OnDestroy() override;

protected:
    // Lists the fields to clean, in declaration order; a derived class cleans its own and then calls
    // its base's version.
    virtual void CleanupFields() {}

    template <typename... Fields> static void CleanFields(Fields&... fields) { (CleanField(fields), ...); }

    // Numbers and flags keep their last values.
    template <typename T>
    requires std::is_arithmetic_v<T>
    static void CleanField(T&) {}
    // Enumerations and plain structures become all zero.
    template <typename T>
    requires(std::is_enum_v<T> ||
             (std::is_trivially_copyable_v<T> && std::is_class_v<T>)) static void CleanField(T& f) {
        f = T{};
    }
    // References become empty.
    template <typename T> static void CleanField(engine::Handle<T>& f) { f.Reset(); }
    template <typename T> static void CleanField(T*& f) { f = nullptr; }
    // Strings and callbacks are only dropped.
    static void CleanField(std::string& f) { f.clear(); }
    template <typename F> static void CleanField(std::function<F>& f) { f = nullptr; }

    // Shared collections: emptied (also for any other holder), then dropped. An absent one is skipped.
    template <typename T> static void CleanField(std::shared_ptr<std::vector<T>>& f) {
        if (f) f->clear();
        f.reset();
    }
    template <typename T, size_t N> static void CleanField(std::shared_ptr<std::array<T, N>>& f) {
        if (f) f->fill(T{});
        f.reset();
    }
    template <typename K, typename V, typename C>
    static void CleanField(std::shared_ptr<std::map<K, V, C>>& f) {
        if (f) f->clear();
        f.reset();
    }
    template <typename K, typename V, typename H>
    static void CleanField(std::shared_ptr<std::unordered_map<K, V, H>>& f) {
        if (f) f->clear();
        f.reset();
    }
    template <typename T, typename C> static void CleanField(std::shared_ptr<std::set<T, C>>& f) {
        if (f) f->clear();
        f.reset();
    }
    template <typename T, typename H> static void CleanField(std::shared_ptr<std::unordered_set<T, H>>& f) {
        if (f) f->clear();
        f.reset();
    }
    // Queues and stacks are dropped with their contents left as they are.
    template <typename T, typename S> static void CleanField(std::shared_ptr<std::queue<T, S>>& f) {
        f.reset();
    }
    template <typename T, typename S> static void CleanField(std::shared_ptr<std::stack<T, S>>& f) {
        f.reset();
    }
    template <typename T> static void CleanField(std::shared_ptr<T>& f) { f.reset(); }

    // Collections held by value are simply emptied; arrays keep their length, elements reset.
    template <typename T> static void CleanField(std::vector<T>& f) { f.clear(); }
    template <typename T, size_t N> static void CleanField(std::array<T, N>& f) { f.fill(T{}); }
    template <typename K, typename V, typename C> static void CleanField(std::map<K, V, C>& f) { f.clear(); }
    template <typename K, typename V, typename H> static void CleanField(std::unordered_map<K, V, H>& f) {
        f.clear();
    }
    template <typename T, typename C> static void CleanField(std::set<T, C>& f) { f.clear(); }
    template <typename T, typename H> static void CleanField(std::unordered_set<T, H>& f) { f.clear(); }
};
