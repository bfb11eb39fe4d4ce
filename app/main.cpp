// The game's executable. For now it runs the game scene headless for a number of frames.
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--headless") == 0)
            continue;
    }
    std::printf("No game window yet: running the game scene headless.\n");
    engine::Engine engine;
    engine.RunFrames(frames);
    std::printf("frames: %d, simulated time: %.3f s\n", engine.frameCount(), engine.time());
    return 0;
}
