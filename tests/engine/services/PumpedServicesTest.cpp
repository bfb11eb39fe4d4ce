/*
 * Checks that services added to an Engine as systems are advanced by its frames, since the tests
 * call RunFrames and do not tick the services themselves.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/SdlVibrator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(PumpedServices, TheFrameDrivesTheAdNetworkOnUnscaledTime) {
    Engine engine;
    auto& network = engine.AddSystem(
        std::make_shared<LocalAdNetwork>(LocalAdNetworkTiming{0.5f, 1.0f, 3.0f, 0.001, {"gold", 1}}));
    std::vector<AdEventType> events;
    network.Subscribe([&](const AdEvent& e) { events.push_back(e.Type); });
    network.SetSdkKey("key");
    network.Initialize();
    engine.RunFrames(40);
    ASSERT_TRUE(network.IsInitialized());
    // A paused game still loads and shows advertisements.
    Time::SetTimeScale(0);
    network.LoadRewarded("Rewarded");
    // With the time scale at 0 a load counted in scaled time would make no progress, however many
    // frames ran.
    engine.RunFrames(70);
    EXPECT_TRUE(network.IsRewardedReady("Rewarded"));
    EXPECT_EQ(events, (std::vector<AdEventType>{AdEventType::SdkInitialized, AdEventType::RewardedLoaded}));
    EXPECT_EQ(engine.FindSystem<LocalAdNetwork>(), &network);
}

TEST(PumpedServices, TheFrameStepsTheVibratorsPattern) {
    Engine engine;
    auto& vibrator = engine.AddSystem(std::make_shared<SdlVibrator>());
    const int64_t pattern[] = {100, 200, 100, 200};
    vibrator.Vibrate(pattern, -1);
    // The two checks bracket the frame step: 30 frames must stay under 600 ms and 40 must reach
    // it. At 60 frames a second that is 500 ms and about 667 ms.
    engine.RunFrames(30);
    EXPECT_TRUE(vibrator.PatternPlaying());
    engine.RunFrames(10); // 600 ms in all
    EXPECT_FALSE(vibrator.PatternPlaying());
}

} // namespace
} // namespace engine
