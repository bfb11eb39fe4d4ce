#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return owner_->CompareTag(t);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!IsAlive() || !owner_->activeInHierarchy() || !awoken_) return;
    if (enabled)
        Engine::Current().EnableComponent(*this);
    else
        Engine::Current().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && IsAlive();
}

void Component::Update() {
    skipHooks_ |= NoUpdate;
}
void Component::LateUpdate() {
    skipHooks_ |= NoLateUpdate;
}
void Component::FixedUpdate() {
    skipHooks_ |= NoFixedUpdate;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner_->activeInHierarchy()) {
        Log::Warning("Routine not started: \"{}\" is inactive", owner_->name());
        return {};
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
    if (!routine.IsEmpty()) Engine::Current().StopRoutine(routine.Id());
    routine.Reset();
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Engine::Current().ScheduleInvoke(*this, std::move(name), delay, 0, false, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    Engine::Current().ScheduleInvoke(*this, std::move(name), delay, interval, true, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().CancelInvoke(*this, name, false);
}
void Component::CancelInvoke() {
    Engine::Current().CancelInvoke(*this, {}, true);
}
bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().IsInvoking(*this, name, false);
}
bool Component::IsInvoking() const {
    return Engine::Current().IsInvoking(*this, {}, true);
}

} // namespace engine
