// Marks the frame that holds an ally's skill display in a scene; it has no state or behaviour of its
// own.
#pragma once

#include "engine/scene/Component.h"

class SkillFrame : public engine::Component {};
