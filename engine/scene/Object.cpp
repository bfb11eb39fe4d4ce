/*
 * Keeps a table of slots that tells whether an object is still alive. Constructing an Object takes
 * a slot and copies its generation, and that pair reads as alive only while the same object holds
 * the slot. Release empties the slot, raises its generation and puts it on a free list for a later
 * Allocate.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

} // namespace

bool ObjectRegistry::IsAlive(uint32_t slot, uint32_t generation) {
    const auto& slots = Slots();
    return slot < slots.size() && slots[slot].generation == generation && slots[slot].object != nullptr;
}

uint32_t ObjectRegistry::Allocate(Object* object, uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot].object = object;
    generation = slots[slot].generation;
    return slot;
}

void ObjectRegistry::Release(uint32_t slot) {
    auto& slots = Slots();
    if (slot >= slots.size() || slots[slot].object == nullptr) return;
    slots[slot].object = nullptr;
    // A slot released at generation 1 is handed out again at 2, so pairs that hold 1 fail IsAlive.
    ++slots[slot].generation;
    FreeSlots().push_back(slot);
}

int ObjectRegistry::NextInstanceId() {
    static int next = 0;
    return ++next;
}

Object::Object() : instanceId_(ObjectRegistry::NextInstanceId()) {
    slot_ = ObjectRegistry::Allocate(this, generation_);
}

Object::~Object() {
    ReleaseSlot();
}

bool Object::IsAlive() const {
    return ObjectRegistry::IsAlive(slot_, generation_);
}

// A second call, such as the destructor's after an earlier release, does nothing, even if another
// object has the slot by now.
void Object::ReleaseSlot() {
    if (IsAlive()) ObjectRegistry::Release(slot_);
}

} // namespace engine
