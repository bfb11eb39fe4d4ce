// Time of the current engine, as game code reads it.
#pragma once

#include "engine/scene/Engine.h"

namespace engine {

struct Time {
    static float time() { return Engine::Current().time(); }
    static float unscaledTime() { return Engine::Current().unscaledTime(); }
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
    static int frameCount() { return Engine::Current().frameCount(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    static float realtimeSinceStartup() { return Engine::Current().unscaledTime(); }
};

struct Application {
    static ApplicationInfo& Info() { return Engine::Current().application(); }
    static void Quit() { Engine::Current().RequestQuit(); }
    static bool IsQuitting() { return Engine::Current().IsQuitting(); }
    static RuntimePlatform platform() { return Info().Platform; }
    // The active scene's build index is 0 for the game scene.
    static int ActiveSceneBuildIndex() { return Engine::Current().activeScene().buildIndex(); }
};

} // namespace engine
