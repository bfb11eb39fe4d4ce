#include "engine/scene/Routine.h"

#include "engine/core/BlockPool.h"
#include "engine/core/GuardedCall.h"
#include "engine/scene/Engine.h"

#include <new>

namespace engine {

namespace {
// Never destroyed (nothing to destroy): frames that end at exit still come back.
constinit BlockPool frames;
} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (void* frame = frames.Allocate(size)) return frame;
    throw std::bad_alloc();
}

void Routine::promise_type::operator delete(void* frame) noexcept { frames.Free(frame); }

void Routine::promise_type::unhandled_exception() {
    // Called inside the coroutine's own handler, so the rethrow below is what the body threw.
    GuardedCall("A routine (now ended)", [] { throw; });
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().Wait = {WaitKind::ScaledSeconds, Engine::Instance().TimeAsDouble() + Seconds, {}};
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().Wait = {WaitKind::UnscaledSeconds, Engine::Instance().UnscaledTimeAsDouble() + Seconds, {}};
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && Engine::HasInstance() && Engine::Instance().IsRoutineRunning(id_);
}

} // namespace engine
