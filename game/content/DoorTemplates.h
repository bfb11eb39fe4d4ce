// Templates of the coloured doors, the finish door and the door buttons, in their key colours.
#pragma once

#include "game/stage/DoorType.h"
#include "game/stage/ObjectTemplate.h"

struct ResourcePrefabBundle;

namespace DoorTemplates {
// Green to Yellow make a coloured door, Finish the finish door; None nothing.
ObjectTemplate Door(DoorType type);
// Green to Yellow; anything else nothing.
ObjectTemplate DoorButton(DoorType type);

// Puts every template of this file into its place in the bundle.
void AddTo(ResourcePrefabBundle& bundle);
} // namespace DoorTemplates
