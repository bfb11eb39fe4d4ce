// Plain-class singleton that registers the first object anyone constructs; it never constructs one.
#pragma once

template <typename T> class Singleton {
public:
    Singleton() {
        // Kept as the base: the derived part is not built yet while this constructor runs.
        if (!instance) instance = this;
    }
    virtual ~Singleton() {
        // A registered object that goes away takes its registration with it, never leaving it dangling.
        if (instance == this) instance = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Instance() { return static_cast<T*>(instance); }
    static bool HasInstance() { return instance != nullptr; }
    virtual void ClearInstance() { instance = nullptr; }

protected:
    static inline Singleton* instance = nullptr;
};
