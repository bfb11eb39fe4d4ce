// Base of everything that lives in a scene: objects, transforms and components.
// Each has a process-unique instance id and a registry slot that weak handles test for liveness.
#pragma once

#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process and never reused.
    int GetInstanceID() const { return instanceId_; }
    // False once the object has been destroyed (logically; memory may be freed later in the frame).
    bool IsAlive() const;

    uint32_t RegistrySlot() const { return slot_; }
    uint32_t RegistryGeneration() const { return generation_; }

protected:
    friend class Engine;
    // Marks the object dead: every handle to it reads as destroyed from now on.
    void ReleaseSlot();

private:
    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
};

// Slot table behind the handles. Slots are reused; their generation changes on every release, so a
// handle to an old occupant never sees the new one.
class ObjectRegistry {
public:
    static constexpr uint32_t EmptySlot = 0xffffffffu;
    static bool IsAlive(uint32_t slot, uint32_t generation);
    static uint32_t Allocate(Object* object, uint32_t& generation);
    static void Release(uint32_t slot);
    static int NextInstanceId();
};

} // namespace engine
