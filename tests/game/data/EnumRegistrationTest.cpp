// The data enums are found by name wherever the game data is linked, not only where their header is.
#include "game/core/CommonUtil.h"
#include "game/core/EnumNames.h"

#include <gtest/gtest.h>

TEST(DataEnums, AreRegisteredByNameWithTheGameData) {
    for (const char* name : {"BuffType", "SkillType", "DebuffType"})
        EXPECT_NE(game::EnumRegistry::Find(name), nullptr) << name;
}
