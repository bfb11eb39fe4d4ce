// Gold and diamonds: each change keeps the saved total at 0 or above and drives the HUD's counter.
#pragma once

#include "game/data/GameDataHooks.h"

#include <cstdint>
#include <functional>
#include <string_view>

class GameSave;

class GameCurrencies {
public:
    using Callback = std::function<void()>;

    GameCurrencies(GameSave& save, const GameDataHooks& hooks) : save_(save), hooks_(hooks) {}

    // The total changes by the amount, never below 0, and the counter follows.
    void AddGold(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false);
    void AddDiamond(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false);
    void SetGold(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false);
    void SetDiamond(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false);

    // A sum of 64 bits kept within an int, as every currency sum is.
    static int SaturatedInt(int64_t value);

private:
    void ChangeCurrency(std::string_view key, int64_t amount, bool diamond, float duration, float delay,
                        Callback onDelayEnd, Callback onEnd, bool playSfx);

    GameSave& save_;
    const GameDataHooks& hooks_;
};
