// The allies' skills, the values of an ally row's SKILL_TYPE.
#pragma once

enum class SkillType : int {
    None = 0,
    MoveSpeed = 1,
    BlackOut = 2,
    Unbeatable = 3,
    HpRecovery = 4,
    Shield = 5,
    Cloacking = 6,
    Weapon = 7,
    Gold = 8,
};
