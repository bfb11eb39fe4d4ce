// Time of the current engine, as game code reads it.
#pragma once

#include "engine/scene/Engine.h"

namespace engine {

// Stores nothing: each call asks the current Engine instance, so values follow the engine and
// there is nothing to refresh.
struct Time {
    static float GetTime() { return Engine::Instance().GetTime(); }
    static float UnscaledTime() { return Engine::Instance().UnscaledTime(); }
    static float DeltaTime() { return Engine::Instance().DeltaTime(); }
    static float UnscaledDeltaTime() { return Engine::Instance().UnscaledDeltaTime(); }
    static float FixedDeltaTime() { return Engine::Instance().FixedDeltaTime(); }
    static int FrameCount() { return Engine::Instance().FrameCount(); }
    static float TimeScale() { return Engine::Instance().TimeScale(); }
    static void SetTimeScale(float s) { Engine::Instance().SetTimeScale(s); }
    // Reads the same engine value as UnscaledTime.
    static float RealtimeSinceStartup() { return Engine::Instance().UnscaledTime(); }
};

// The same pass-through for the application's state and the active scene.
struct Application {
    // The reference is not const, so a change made through it reaches the engine's own record and
    // shows in later reads, GetPlatform included.
    static ApplicationInfo& Info() { return Engine::Instance().GetApplication(); }
    static void Quit() { Engine::Instance().RequestQuit(); }
    static bool IsQuitting() { return Engine::Instance().IsQuitting(); }
    static RuntimePlatform GetPlatform() { return Info().Platform; }
    // The active scene's build index is 0 for the game scene.
    static int ActiveSceneBuildIndex() { return Engine::Instance().ActiveScene().BuildIndex(); }
};

} // namespace engine
