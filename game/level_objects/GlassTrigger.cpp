/*
 * Tracks the agent by tag; each stay call sets the flag again after an enable cleared it.
 */
#include "game/level_objects/GlassTrigger.h"

#include "engine/physics/Collider.h"

void GlassTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("PlayerUnit")) IsOverlapPlayer = true;
}

void GlassTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("PlayerUnit")) IsOverlapPlayer = false;
}
