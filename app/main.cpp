// The game's executable: opens the portrait window and plays the game scene until the window closes.
// --headless draws on SDL's dummy drivers with a fixed frame delta, and draws a frame only for the
// screenshot; --frames N stops after N frames; --screenshot FILE.png writes the last frame; --data-dir
// DIR keeps the save files there instead of the user's data folder. The data folder is locked while the
// game runs; without a display a window would draw nowhere, so the game asks for --headless instead.
#include "app/DataFolderLock.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StorePaths.h"
#include "game/content/GameScene.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int DefaultHeadlessFrames = 600;
constexpr const char* NoDisplayAdvice =
    "on a machine without a display use --headless, or scripts/play.sh --xvfb";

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

// Without a display SDL falls back to a driver that draws nowhere, and the game would play unseen for
// ever. A driver the user names (SDL_VIDEODRIVER=dummy) is taken as asked. SDL's video side is left
// running for the platform: closing the only connection to an X server makes it reset, and the
// window's connection made during the reset would fail over to that same driver.
bool HasDisplay() {
    if (const char* named = std::getenv("SDL_VIDEODRIVER"); named && named[0] != '\0') return true;
    // A video side that cannot start at all is the platform's to report.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    SDL_Quit();
    return false;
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
            // Empty would mean the user's own folder, which the player did not ask for.
            if (dataDir.empty()) {
                std::fprintf(stderr, "--data-dir needs a folder, not an empty value\n");
                PrintUsage();
                return 2;
            }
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
    if (!headless && !HasDisplay()) {
        std::fprintf(stderr, "No display was found for the game window; %s.\n", NoDisplayAdvice);
        return 1;
    }

    // Taken before the window opens and held until every save is written.
    const std::filesystem::path folder =
        dataDir.empty() ? engine::StorePaths::DefaultDataFolder(engine::ApplicationInfo{}.ProductName)
                        : std::filesystem::path(dataDir);
    std::string folderError;
    const std::unique_ptr<DataFolderLock> lock = DataFolderLock::Acquire(folder, folderError);
    if (!lock) {
        std::fprintf(stderr, "%s\n", folderError.c_str());
        return 1;
    }

    engine::PlatformOptions options;
    options.Headless = headless;
    engine::Platform platform(options);
    if (!platform.Start()) {
        std::fprintf(stderr, "The game window could not open; %s.\n", NoDisplayAdvice);
        return 1;
    }
    int status = 0;
    {
        engine::Engine engine;
        platform.Attach(engine);
        engine::FrameDrawer& drawer = *engine.FindSystem<engine::FrameDrawer>();
        // Nobody sees a headless frame: only the screenshot's is drawn, so long runs cost the simulation.
        if (headless) drawer.SetDrawEachFrame(false);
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
