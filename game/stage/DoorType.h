// The colour of a door and its buttons; also the key of the door pools. Green opens the start door.
#pragma once

enum class DoorType : int { None = 0, Green = 1, Blue = 2, Red = 3, Yellow = 4, Finish = 5 };
