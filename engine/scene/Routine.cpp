#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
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
