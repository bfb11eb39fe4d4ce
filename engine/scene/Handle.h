// Weak reference to a scene object or component. Empty (never set) is told apart from destroyed.
#pragma once

#include "engine/scene/Object.h"

#include <cassert>
#include <cstddef>
#include <type_traits>

namespace engine {

template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T must derive from Object; use the two-argument form for interfaces.
    Handle(T* ptr) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (ptr) Bind(ptr, static_cast<const Object*>(ptr));
        } else {
            static_assert(std::is_base_of_v<Object, T>, "use Handle(ptr, object) for non-object types");
        }
    }
    Handle(T* ptr, const Object* object) {
        if (ptr && object) Bind(ptr, object);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other)
        : ptr_(other.RawPointer()), slot_(other.Slot()), generation_(other.Generation()) {}

    // The referenced object, or nullptr when empty or destroyed.
    T* Get() const { return IsAlive() ? ptr_ : nullptr; }
    bool IsEmpty() const { return slot_ == ObjectRegistry::EmptySlot; }
    bool IsAlive() const { return !IsEmpty() && ObjectRegistry::IsAlive(slot_, generation_); }
    // Set once, but the object has since been destroyed.
    bool IsDestroyed() const { return !IsEmpty() && !IsAlive(); }
    explicit operator bool() const { return IsAlive(); }

    T* operator->() const {
        assert(IsAlive() && "dereferencing a destroyed or empty handle");
        return Get();
    }
    T& operator*() const {
        assert(IsAlive() && "dereferencing a destroyed or empty handle");
        return *Get();
    }

    void Reset() { *this = Handle(); }

    // Identity, alive or not.
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator!=(const Handle& o) const { return !(*this == o); }
    bool Is(const T* ptr) const { return ptr && IsAlive() && ptr_ == ptr; }

    T* RawPointer() const { return ptr_; }
    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

private:
    void Bind(T* ptr, const Object* object) {
        ptr_ = ptr;
        slot_ = object->RegistrySlot();
        generation_ = object->RegistryGeneration();
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = ObjectRegistry::EmptySlot;
    uint32_t generation_ = 0;
};

} // namespace engine
