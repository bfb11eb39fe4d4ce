// What game data asks of the play layer above it. The play layer fills these hooks when the game
// scene is built; an unset hook is skipped, as when the thing it reaches is absent.
#pragma once

#include <functional>

class FloorConfig;

// The on-screen counting text of one currency.
class ICurrencyCounter {
public:
    virtual ~ICurrencyCounter() = default;
    // Stops any count and shows the value at once.
    virtual void SetValueText(int value) = 0;
    // Shows start, waits delay, runs onDelayEnd, counts to target over duration, then runs onEnd.
    virtual void TweenValueChange(int start, int target, float duration, float delay,
                                  std::function<void()> onDelayEnd, std::function<void()> onEnd,
                                  bool coinSound) = 0;
};

struct GameDataHooks {
    // The sound manager's music and effects mutes.
    std::function<void(bool mute)> SetBgmMute;
    std::function<void(bool mute)> SetSfxMute;
    // The sound of a bought ally.
    std::function<void()> PlayPurchaseCharacterSound;
    // Heals the floor's agent by a share of its full hit points; nothing when there is no agent.
    std::function<void(float ratio)> HealPlayer;
    // The counter of diamonds (true) or gold (false), or none.
    std::function<ICurrencyCounter*(bool diamond)> CurrencyCounter;
    // Runs after every gold (false) or diamond (true) change, once the new total is stored.
    std::function<void(bool diamond)> OnCurrencyChanged;
    // Tells the player that progress could not be saved; runs once when saves start failing.
    std::function<void()> OnSaveFailed;
    // Floor layout n of the pools' list, or none.
    std::function<FloorConfig*(int n)> GetLoadedFloorConfigData;
};
