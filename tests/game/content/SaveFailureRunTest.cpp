// Saves that start failing in the middle of a run (a full disk): the player sees the HUD's error line once
// for each run of failures, and the file on disk keeps the last state that was written whole.
#include "SceneRun.h"

#include "../../engine/store/FileSizeLimit.h"

#include "engine/store/SaveStore.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class SaveFailureRunTest : public SceneRun {};

TEST_F(SaveFailureRunTest, AFullDiskShowsTheErrorLineOncePerRunOfFailuresAndKeepsTheFileWhole) {
    engine = std::make_unique<engine::Engine>();
    BuildScene();
    Frames(25);
    GameDataManager& data = *scene.Data.Get();
    engine::Text& line = *scene.Hud.Get()->TxtErrAlert.Get();
    data.SetGold(100, 0, 0, {}, {}, false);
    ASSERT_EQ(line.GetText(), "");

    const auto fail = [&](int gold) {
        engine::testing::FileSizeLimit full(8);
        data.SetGold(gold, 0, 0, {}, {}, false);
    };
    fail(101);
    const std::string shown = line.GetText();
    EXPECT_FALSE(shown.empty());
    line.SetText("");
    fail(102);
    EXPECT_EQ(line.GetText(), "") << "shown again within one run of failures";
    EXPECT_EQ(engine::SaveStore(folder.Path()).GetInt("qv58gold"), 100);

    data.SetGold(103, 0, 0, {}, {}, false);
    EXPECT_EQ(line.GetText(), "");
    EXPECT_EQ(engine::SaveStore(folder.Path()).GetInt("qv58gold"), 103);
    fail(104);
    EXPECT_EQ(line.GetText(), shown) << "a new run of failures is shown";
}

} // namespace
