// A fresh engine with the services' back ends installed as recording fakes, a save store in a
// temporary folder and a clock the test sets (UTC, so dates do not depend on the machine).
#pragma once

#include "../Configured.h"
#include "../../engine/store/TempFolder.h"

#include "engine/core/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/services/RecordingAdNetwork.h"
#include "engine/services/RecordingServices.h"
#include "engine/store/SaveStore.h"
#include "game/services/ServiceBackends.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

struct ServicesFixture : ::testing::Test {
    // 2026-03-10 09:00:00 UTC.
    static constexpr int64_t StartUnix = 1773133200;

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::SaveStore> save = std::make_shared<engine::SaveStore>(folder.Path());
    std::shared_ptr<engine::RecordingAdNetwork> ads = std::make_shared<engine::RecordingAdNetwork>();
    std::shared_ptr<engine::RecordingGameAnalytics> analytics =
        std::make_shared<engine::RecordingGameAnalytics>();
    std::shared_ptr<engine::RecordingAttribution> attribution =
        std::make_shared<engine::RecordingAttribution>();
    std::shared_ptr<engine::RecordingSocialService> social =
        std::make_shared<engine::RecordingSocialService>();
    std::shared_ptr<engine::RecordingGameServices> gameServices =
        std::make_shared<engine::RecordingGameServices>();
    std::shared_ptr<engine::RecordingNotifications> notifications =
        std::make_shared<engine::RecordingNotifications>();
    std::shared_ptr<engine::RecordingVibrator> vibrator = std::make_shared<engine::RecordingVibrator>();
    std::shared_ptr<engine::RecordingLinkOpener> links = std::make_shared<engine::RecordingLinkOpener>();
    int64_t now = StartUnix;

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Clock::SetOverride([this] { return now; });
        ServiceBackends::Install(
            {ads, analytics, attribution, social, gameServices, notifications, vibrator, links, save});
    }
    void TearDown() override {
        engine.reset();
        ServiceBackends::Install({});
        engine::Clock::SetOverride({});
    }

    // A component of type T on a new object, its fields set by `setup` before its creation handler
    // runs, as a scene sets them.
    template <typename T, typename F> T* Make(const char* name, F&& setup) {
        return game_test::MakeConfigured<T>(name, std::forward<F>(setup));
    }
    // Frames of `dt` seconds until `seconds` have passed.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            engine->Step(dt);
    }
    // A new engine, as when the game is started again; the save store stays.
    void Restart() {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
    }
};
