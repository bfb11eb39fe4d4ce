#include "game/level_objects/TurretUnit.h"

#include "engine/tween/Tween.h"

#include <fmt/format.h>

void TurretUnit::OnRelease() {
    engine::Tween::Kill(fmt::format("OnAttackLineStart{}", GetInstanceID()));
    engine::Tween::Kill(fmt::format("OnAttackLineEnd{}", GetInstanceID()));
    if (engine::LineRenderer* line = AttackLine.Get()) {
        engine::Color start = line->StartColor(), end = line->EndColor();
        start.a = 0;
        end.a = 0;
        line->SetStartColor(start);
        line->SetEndColor(end);
    }
    BaseCamUnit::OnRelease();
}
