/*
 * Applies gold and diamond changes to the saved totals and keeps the HUD counter in step. The add
 * and set methods all end in ChangeCurrency: an add passes its amount, a set passes the difference
 * between the wanted value and the saved total. That one path limits the new total, updates the
 * counter, stores the total and then runs the change hook.
 */
#include "game/data/GameCurrencies.h"

#include "engine/store/SaveStore.h"
#include "game/data/GameSave.h"

#include <algorithm>
#include <limits>

int GameCurrencies::SaturatedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameCurrencies::ChangeCurrency(std::string_view key, int64_t amount, bool diamond, float duration,
                                    float delay, Callback onDelayEnd, Callback onEnd, bool playSfx) {
    const int oldTotal = save_.ReadInt(key, 0);
    // Summed in 64 bits so a large gain cannot wrap round to a negative total: 2147483000 + 1000
    // is held at 2147483647, and 50 - 80 ends at 0.
    const int newTotal = std::max(0, SaturatedInt(static_cast<int64_t>(oldTotal) + amount));

    ICurrencyCounter* counter = hooks_.CurrencyCounter ? hooks_.CurrencyCounter(diamond) : nullptr;
    // When this is true the callbacks have been moved into the counter, which runs them in its own
    // time; otherwise they run at the end of this method.
    const bool counts = counter && duration > 0;
    if (counts) {
        counter->SetValueText(oldTotal);
        counter->TweenValueChange(oldTotal, newTotal, duration, delay, std::move(onDelayEnd),
                                  std::move(onEnd), playSfx);
    } else if (counter) {
        counter->SetValueText(newTotal);
    }

    // The final total is stored without waiting for the count, and before the hook, so a listener
    // that reads the save finds the new value.
    save_.Store().SetInt(key, newTotal);
    if (hooks_.OnCurrencyChanged) hooks_.OnCurrencyChanged(diamond);

    // Callers chain their next step on these, so they run even when nothing counts.
    if (!counts) {
        if (onDelayEnd) onDelayEnd();
        if (onEnd) onEnd();
    }
}

void GameCurrencies::AddGold(int amount, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                             bool playSfx) {
    ChangeCurrency(GameSave::GoldKey, amount, false, duration, delay, std::move(onDelayEnd), std::move(onEnd),
                   playSfx);
}

void GameCurrencies::AddDiamond(int amount, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                                bool playSfx) {
    ChangeCurrency(GameSave::DiamondKey, amount, true, duration, delay, std::move(onDelayEnd),
                   std::move(onEnd), playSfx);
}

void GameCurrencies::SetGold(int value, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                             bool playSfx) {
    ChangeCurrency(GameSave::GoldKey, static_cast<int64_t>(value) - save_.Gold(), false, duration, delay,
                   std::move(onDelayEnd), std::move(onEnd), playSfx);
}

void GameCurrencies::SetDiamond(int value, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                                bool playSfx) {
    ChangeCurrency(GameSave::DiamondKey, static_cast<int64_t>(value) - save_.Diamond(), true, duration, delay,
                   std::move(onDelayEnd), std::move(onEnd), playSfx);
}
