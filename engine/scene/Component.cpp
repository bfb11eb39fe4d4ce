/*
 * Passes a component's requests on to its owner object or to the current engine, and keeps only
 * the component's own flags here. A change of the enabled flag reaches the engine only for a live,
 * awoken component on an active object; otherwise the flag is just stored and read when the object
 * is activated. Routines and delayed calls are registered with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
const std::string& Component::Name() const {
    return owner_->Name();
}
const std::string& Component::Tag() const {
    return owner_->Tag();
}
bool Component::CompareTag(std::string_view t) const {
    return owner_->CompareTag(t);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!IsAlive() || !owner_->ActiveInHierarchy() || !awoken_) return;
    if (enabled)
        Engine::Instance().EnableComponent(*this);
    else
        Engine::Instance().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->ActiveInHierarchy() && IsAlive();
}

void Component::Update() {
    // Runs when a class has no override, or when its override calls the base. Either way the
    // engine takes the component off this list after the call, and the bit keeps it off when it is
    // enabled again.
    skipHooks_ |= NoUpdate;
}
void Component::LateUpdate() {
    skipHooks_ |= NoLateUpdate;
}
void Component::FixedUpdate() {
    skipHooks_ |= NoFixedUpdate;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: \"{}\" is inactive", owner_->Name());
        return {};
    }
    return Engine::Instance().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
    if (!routine.IsEmpty()) Engine::Instance().StopRoutine(routine.Id());
    routine.Reset();
}

void Component::StopAllRoutines() {
    Engine::Instance().StopRoutinesOf(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Engine::Instance().ScheduleInvoke(*this, std::move(name), delay, 0, false, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    Engine::Instance().ScheduleInvoke(*this, std::move(name), delay, interval, true, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Instance().CancelInvoke(*this, name, false);
}
void Component::CancelInvoke() {
    // With true as the last argument the name is not looked at.
    Engine::Instance().CancelInvoke(*this, {}, true);
}
bool Component::IsInvoking(std::string_view name) const {
    return Engine::Instance().IsInvoking(*this, name, false);
}
bool Component::IsInvoking() const {
    return Engine::Instance().IsInvoking(*this, {}, true);
}

} // namespace engine
