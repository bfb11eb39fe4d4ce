// Plain-class singleton constructed on the first read through its public parameterless constructor.
#pragma once

#include <memory>
#include <vector>

template <typename T> class SingletonWithCreate {
public:
    SingletonWithCreate() = default;
    virtual ~SingletonWithCreate() = default;
    SingletonWithCreate(const SingletonWithCreate&) = delete;
    SingletonWithCreate& operator=(const SingletonWithCreate&) = delete;

    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
    static bool HasInstance() { return instance != nullptr; }
    // Empties the registration. The old object is kept alive for the process, since callers may still
    // hold it; the next read constructs a fresh one.
    virtual void ClearInstance() {
        if (instance) retired.push_back(std::move(instance));
    }

protected:
    static inline std::unique_ptr<T> instance;

private:
    static inline std::vector<std::unique_ptr<T>> retired;
};
