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
    h.promise().Wait = {WaitKind::ScaledSeconds, Engine::Current().timeAsDouble() + Seconds, {}};
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().Wait = {WaitKind::UnscaledSeconds, Engine::Current().unscaledTimeAsDouble() + Seconds, {}};
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && Engine::HasCurrent() && Engine::Current().IsRoutineRunning(id_);
}

} // namespace engine
