/*
 * Checks how the data folder follows the life of an Engine: a temporary folder is made for an
 * engine that was given none and goes away with it, while a chosen folder stays on disk but is not
 * carried over to the next engine.
 */
#include "engine/store/DataFolder.h"

#include "TempFolder.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DataFolder, AnEngineNeverToldGetsATemporaryFolderOfItsOwnRemovedWithIt) {
    std::filesystem::path first;
    {
        Engine engine;
        first = DataFolder::Instance().Path();
        EXPECT_TRUE(DataFolder::Instance().IsTemporary());
        EXPECT_TRUE(std::filesystem::is_directory(first));
        EXPECT_EQ(first.parent_path(), std::filesystem::temp_directory_path());
        EXPECT_EQ(DataFolder::Instance().Path(), first) << "the same folder for the engine's whole life";
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    Engine next;
    EXPECT_NE(DataFolder::Instance().Path(), first);
}

TEST(DataFolder, ASetFolderIsKeptAndTheTemporaryOneGoes) {
    testing::TempFolder chosen;
    {
        Engine engine;
        // Asked for before SetPath, so that there is a temporary folder whose removal can be
        // checked.
        const std::filesystem::path temporary = DataFolder::Instance().Path();
        DataFolder::Instance().SetPath(chosen.Path());
        EXPECT_EQ(DataFolder::Instance().Path(), chosen.Path());
        EXPECT_FALSE(DataFolder::Instance().IsTemporary());
        // The temporary folder goes as soon as another is set, not when the engine ends.
        EXPECT_FALSE(std::filesystem::exists(temporary));
        chosen.Write("save.json", "{}");
    }
    EXPECT_TRUE(std::filesystem::exists(chosen.Path() / "save.json")) << "a set folder is never removed";
    Engine next;
    EXPECT_NE(DataFolder::Instance().Path(), chosen.Path()) << "the setting belongs to one engine";
}

} // namespace
} // namespace engine
