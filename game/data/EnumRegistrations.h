// Value names of the game data's enums, for the enum helpers of CommonUtil and the look-ups by type
// name. A type is found by name once a linked translation unit includes this header.
#pragma once

#include "game/core/EnumNames.h"
#include "game/data/BuffType.h"
#include "game/data/DebuffType.h"
#include "game/data/SkillType.h"

DEFINE_ENUM_NAMES(BuffType, "BuffType",
                  {{BuffType::None, "None"},
                   {BuffType::SpeedUp, "SpeedUp"},
                   {BuffType::DefUp, "DefUp"},
                   {BuffType::ExtraLife, "ExtraLife"},
                   {BuffType::HpUp, "HpUp"},
                   {BuffType::Hide, "Hide"},
                   {BuffType::Weapon, "Weapon"}});

DEFINE_ENUM_NAMES(SkillType, "SkillType",
                  {{SkillType::None, "None"},
                   {SkillType::MoveSpeed, "MoveSpeed"},
                   {SkillType::BlackOut, "BlackOut"},
                   {SkillType::Unbeatable, "Unbeatable"},
                   {SkillType::HpRecovery, "HpRecovery"},
                   {SkillType::Shield, "Shield"},
                   {SkillType::Cloacking, "Cloacking"},
                   {SkillType::Weapon, "Weapon"},
                   {SkillType::Gold, "Gold"}});

DEFINE_ENUM_NAMES(DebuffType, "DebuffType",
                  {{DebuffType::None, "None"},
                   {DebuffType::Frozen, "Frozen"},
                   {DebuffType::Poison, "Poison"},
                   {DebuffType::Burning, "Burning"}});
