// One floor layout record. Its placement lists come with the floor layouts.
#pragma once

struct FloorConfigData {};
