// Routines: C++20 coroutines run by the frame loop, started on a component that owns them.
// A routine is a member function returning Routine that co_awaits the waits below; it ends when its
// host or the object whose member it is dies. Do not capture locals in coroutine lambdas: a routine
// takes values or handles as parameters.
#pragma once

#include "engine/scene/Object.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// A scene object (component, game object or transform), as a routine's first parameter.
template <typename T>
concept SceneObjectType = std::is_base_of_v<Object, std::remove_cvref_t<T>>;

enum class WaitKind { None, Frame, ScaledSeconds, UnscaledSeconds, EndOfFrame, Until };

struct WaitRequest {
    WaitKind Kind = WaitKind::None;
    double ResumeAt = 0;
    std::function<bool()> Condition;
};

class Routine {
public:
    struct promise_type {
        WaitRequest Wait;
        // The scene object whose member the routine is (or that it takes first by reference): the
        // routine ends when that object dies, whichever component hosts it.
        uint32_t SelfSlot = ObjectRegistry::EmptySlot;
        uint32_t SelfGeneration = 0;

        promise_type() = default;
        template <SceneObjectType Self, typename... Args>
        explicit promise_type(Self& self, Args&...)
            : SelfSlot(self.RegistrySlot()), SelfGeneration(self.RegistryGeneration()) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from kept free lists: starting a routine in play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine; stays valid (and reads as not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool IsRunning() const;
    bool IsEmpty() const { return id_ == 0; }
    uint64_t Id() const { return id_; }
    void Reset() { id_ = 0; }

private:
    uint64_t id_ = 0;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame, after update.
struct WaitFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { h.promise().Wait = {WaitKind::Frame, 0, {}}; }
};
// Resumes once this many scaled seconds have passed (never in the same frame).
struct WaitSeconds : detail::WaitBase {
    explicit WaitSeconds(float s) : Seconds(s) {}
    float Seconds;
    void await_suspend(Routine::Handle h) const;
};
// Resumes once this many unscaled seconds have passed; runs on at time scale 0.
struct WaitSecondsRealtime : detail::WaitBase {
    explicit WaitSecondsRealtime(float s) : Seconds(s) {}
    float Seconds;
    void await_suspend(Routine::Handle h) const;
};
// Resumes at the end of this frame, after drawing.
struct WaitEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { h.promise().Wait = {WaitKind::EndOfFrame, 0, {}}; }
};
// Resumes after update in the first frame where the condition holds (tested from the next frame on).
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> c) : Condition(std::move(c)) {}
    std::function<bool()> Condition;
    void await_suspend(Routine::Handle h) const { h.promise().Wait = {WaitKind::Until, 0, Condition}; }
};

} // namespace engine
