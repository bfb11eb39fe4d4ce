// One object of each type put in, found by its type: the per-kind pools and floor lists that the table
// of unit kinds fills, so that neither the pools nor the floor needs a field per kind.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class KindStore {
public:
    // The object of type T, made empty on first use. It stays at one address for the store's life.
    template <class T> T& Get() {
        std::unique_ptr<Entry>& entry = EntryOf<T>();
        if (!entry) entry = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*entry).Value;
    }
    // The object of type T put in before; it must be there.
    template <class T> T& Existing() {
        const size_t index = IndexOf<T>();
        assert(index < entries_.size() && entries_[index] && "no such kind in the store");
        return static_cast<Holder<T>&>(*entries_[index]).Value;
    }
    template <class T> const T& Existing() const { return const_cast<KindStore&>(*this).Existing<T>(); }
    // Puts in the object of type T, replacing one there.
    template <class T> T& Put(T value) {
        std::unique_ptr<Entry>& entry = EntryOf<T>();
        entry = std::make_unique<Holder<T>>(std::move(value));
        return static_cast<Holder<T>&>(*entry).Value;
    }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <class T> struct Holder : Entry {
        Holder() = default;
        explicit Holder(T value) : Value(std::move(value)) {}
        T Value;
    };

    // Each type asked for gets the next free position, the same in every store.
    static size_t NextIndex() {
        static size_t next = 0;
        return next++;
    }
    template <class T> static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }
    template <class T> std::unique_ptr<Entry>& EntryOf() {
        const size_t index = IndexOf<T>();
        if (index >= entries_.size()) entries_.resize(index + 1);
        return entries_[index];
    }

    std::vector<std::unique_ptr<Entry>> entries_;
};
