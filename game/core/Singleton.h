// Plain-class singleton that registers the first object anyone constructs; it never constructs one.
#pragma once

template <typename T> class Singleton {
public:
    Singleton() {
        if (!instance) instance = static_cast<T*>(this);
    }
    virtual ~Singleton() {
        // A registered object that goes away takes its registration with it, never leaving it dangling.
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Instance() { return instance; }
    static bool HasInstance() { return instance != nullptr; }
    virtual void ClearInstance() { instance = nullptr; }

protected:
    static inline T* instance = nullptr;
};
