#include "game/level_objects/TurretUnit.h"

#include "engine/tween/Tween.h"

#include <fmt/format.h>

void TurretUnit::OnRelease() {
    if (attackLineStartId_.empty()) {
        attackLineStartId_ = fmt::format("OnAttackLineStart{}", GetInstanceID());
        attackLineEndId_ = fmt::format("OnAttackLineEnd{}", GetInstanceID());
    }
    engine::Tween::Kill(attackLineStartId_);
    engine::Tween::Kill(attackLineEndId_);
    if (engine::LineRenderer* line = AttackLine.Get()) {
        engine::Color start = line->StartColor(), end = line->EndColor();
        start.a = 0;
        end.a = 0;
        line->SetStartColor(start);
        line->SetEndColor(end);
    }
    BaseCamUnit::OnRelease();
}
