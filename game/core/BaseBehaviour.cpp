/*
 * Destroying the component runs the most derived class's CleanupFields override.
 */
#include "game/core/BaseBehaviour.h"

void BaseBehaviour::OnDestroy() {
    CleanupFields();
}
