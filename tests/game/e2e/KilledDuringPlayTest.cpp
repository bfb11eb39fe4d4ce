// The game killed at a random moment while the automatic player picks up coins: the save file always
// opens whole and holds every coin whose save had returned before the kill.
#include "../../engine/store/TempFolder.h"
#include "../TestScene.h"
#include "tools/autoplayer/AutoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/SaveStore.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child process: plays the first floor and writes each gold total to `out` once the frame that
// saved it has ended. Never returns.
[[noreturn]] void PlayAndReportGold(const std::filesystem::path& folder, int out) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto engine = game_test::PortraitEngine();
    GameScene scene = GameScene::Build({folder, {}});
    GameDataManager& data = *scene.Data.Get();
    GameUIManager& hud = *scene.Hud.Get();
    int reported = data.Gold();
    AutoPlayer player(scene, [&] {
        engine->RunFrames(1);
        for (engine::Component* panel : {static_cast<engine::Component*>(hud.PnCharacter.Get()),
                                          static_cast<engine::Component*>(hud.PnSupply.Get())})
            if (panel && panel->GetGameObject().ActiveSelf()) panel->GetGameObject().SetActive(false);
        if (const int gold = data.Gold(); gold != reported) {
            reported = gold;
            if (::write(out, &gold, sizeof gold) != sizeof gold) ::_exit(2);
        }
    });
    player.PlayFloor(60 * 240);
    ::_exit(0);
}

TEST(KilledDuringPlay, EveryCoinSavedBeforeTheKillIsInTheWholeFile) {
    std::mt19937 random(std::random_device{}());
    for (const int pickups : {1, 2, 4}) {
        SCOPED_TRACE(pickups);
        engine::testing::TempFolder folder;
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            PlayAndReportGold(folder.Path(), pipe[1]);
        }
        ::close(pipe[1]);
        int saved = 0, seen = 0, gold = 0;
        while (seen < pickups && ::read(pipe[0], &gold, sizeof gold) == sizeof gold) {
            saved = gold;
            ++seen;
        }
        // Somewhere in the frames that follow, perhaps inside the next coin's save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(seen, pickups) << "the floor ended before that many coins were picked up";
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::LogCapture log;
        engine::SaveStore store(folder.Path());
        EXPECT_GE(store.GetInt("qv58gold"), saved);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(folder.CountStartingWith("save.json.corrupt"), 0);
    }
}

} // namespace
