// The game's executable: opens the portrait window and runs the demo scene until the window closes.
// --headless draws on SDL's dummy drivers with a fixed frame delta; --frames N stops after N frames;
// --screenshot FILE.png writes the last frame; --data-dir DIR keeps the save files there instead of the
// user's data folder.
#include "DemoScene.h"

#include "engine/store/DataFolder.h"
#include "engine/store/StorePaths.h"
#include "game/data/GameDataManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int DefaultHeadlessFrames = 600;

void PrintUsage() {
    std::printf("usage: stealth [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n");
}

// The managers that live for the whole run: the game data loads every table when it is created.
void CreateManagers(const std::string& dataDir) {
    engine::DataFolder::Instance().SetPath(
        dataDir.empty()
            ? engine::StorePaths::DefaultDataFolder(engine::Engine::Instance().GetApplication().ProductName)
            : std::filesystem::path(dataDir));
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
}

} // namespace

int main(int argc, char** argv) {
    int frames = -1;
    bool headless = false;
    std::string screenshot;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            PrintUsage();
            return 2;
        }
    }
    if (headless && frames < 0) frames = DefaultHeadlessFrames;

    engine::PlatformOptions options;
    options.Headless = headless;
    engine::Platform platform(options);
    if (!platform.Start()) {
        std::fprintf(stderr, "The game window could not open; on a machine without a display use "
                             "--headless, or scripts/play.sh --xvfb.\n");
        return 1;
    }
    int status = 0;
    {
        engine::Engine engine;
        platform.Attach(engine);
        CreateManagers(dataDir);
        demo::BuildDemoScene();
        platform.Run(engine, frames);
        if (!screenshot.empty() && !platform.SaveScreenshot(screenshot)) status = 1;
        std::printf("frames: %d, simulated time: %.3f s\n", engine.FrameCount(), engine.GetTime());
    }
    return status;
}
