/*
 * Forwards each call to the vibrator held by ServiceBackends, which is looked up again every time,
 * so a backend installed or replaced later is used from the next call on.
 */
#include "game/services/Vibration.h"

#include "engine/services/Vibrator.h"
#include "game/services/ServiceBackends.h"

namespace {
engine::Vibrator* Device() {
    return ServiceBackends::Current().Vibrator.get();
}
} // namespace

void Vibration::Vibrate(int64_t milliseconds) {
    if (engine::Vibrator* device = Device()) device->Vibrate(milliseconds);
}

void Vibration::Vibrate(std::span<const int64_t> pattern, int repeat) {
    if (engine::Vibrator* device = Device()) device->Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    if (engine::Vibrator* device = Device()) device->Cancel();
}

bool Vibration::HasVibrator() {
    return Device() != nullptr;
}
