// The game's executable: opens the portrait window and plays the game scene until the window closes.
// --headless draws on SDL's dummy drivers with a fixed frame delta, and draws a frame only for the
// screenshot; --frames N stops after N frames; --screenshot FILE.png writes the last frame; --data-dir
// DIR keeps the save files there instead of the user's data folder.
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StorePaths.h"
#include "game/content/GameScene.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int DefaultHeadlessFrames = 600;

void PrintUsage() {
    std::printf("usage: stealth [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n");
}

// A whole positive number, nothing else.
std::optional<int> PositiveCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    int frames = -1;
    bool headless = false;
    std::string screenshot;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            const std::optional<int> count = PositiveCount(argv[++i]);
            if (!count) {
                std::fprintf(stderr, "--frames needs a positive whole number, not '%s'\n", argv[i]);
                PrintUsage();
                return 2;
            }
            frames = *count;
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
        engine::FrameDrawer& drawer = *engine.FindSystem<engine::FrameDrawer>();
        // Nobody sees a headless frame: only the screenshot's is drawn, so long runs cost the simulation.
        if (headless) drawer.SetDrawEachFrame(false);
        const std::filesystem::path folder =
            dataDir.empty() ? engine::StorePaths::DefaultDataFolder(engine.GetApplication().ProductName)
                            : std::filesystem::path(dataDir);
        engine::DataFolder::Instance().SetPath(folder);
        GameScene::Build({folder, {}});
        platform.Run(engine, frames);
        if (!screenshot.empty()) {
            if (headless) drawer.DrawFrame();
            if (!platform.SaveScreenshot(screenshot)) status = 1;
        }
        std::printf("frames: %d, simulated time: %.3f s\n", engine.FrameCount(), engine.GetTime());
        // Seen at once by whoever waits for it (the start-up bench), not at exit.
        std::fflush(stdout);
    }
    return status;
}
