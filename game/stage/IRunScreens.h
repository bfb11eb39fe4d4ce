// The screens the game flow puts up at each step of a run, as the HUD above it offers them. The HUD
// registers how to reach itself when it is made; without one nothing is shown and a fade ends at once.
#pragma once

#include <functional>

class IRunScreens {
public:
    virtual ~IRunScreens() = default;

    virtual void OnSubStageStart() = 0;
    virtual void OnOpenStartDoor() = 0;
    virtual void OnResultGame(bool success) = 0;
    virtual void ShowLoadingScreen() = 0;
    // The in-play display, hidden during the boss intro.
    virtual void SetInGameShown(bool shown) = 0;
    virtual void RunFadeCam(bool fadeOut, std::function<void()> onComplete) = 0;

    // The scene's HUD, or none.
    using Lookup = IRunScreens* (*)();
    static void SetLookup(Lookup lookup) { lookup_ = lookup; }
    static IRunScreens* Current() { return lookup_ ? lookup_() : nullptr; }

private:
    static inline Lookup lookup_ = nullptr;
};
