// A fixture for runs on a headless screen: a started platform with an engine attached to it, a fresh
// folder for saves, and the service backends put back afterwards.
#pragma once

#include "../engine/store/TempFolder.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "game/services/ServiceBackends.h"

#include <gtest/gtest.h>

#include <memory>

class HeadlessRun : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        platform.reset();
        ServiceBackends::Install({});
    }
    // A headless platform without sound, started, and a fresh engine attached to it; a fatal failure when
    // the platform does not start (call through ASSERT_NO_FATAL_FAILURE).
    void StartScreen() {
        engine::PlatformOptions options;
        options.Headless = true;
        options.Audio = false;
        platform = std::make_unique<engine::Platform>(options);
        ASSERT_TRUE(platform->Start());
        engine = std::make_unique<engine::Engine>();
        platform->Attach(*engine);
    }
    // With a platform, frames are drawn into its headless screen.
    void Frames(int n) {
        if (platform)
            platform->Run(*engine, n);
        else
            engine->RunFrames(n);
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
};
