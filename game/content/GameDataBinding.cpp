/*
 * Fills the function slots through which game data reaches sound, the agent, the HUD and the floor
 * layouts. The lambdas hold no manager pointers: each looks its target up when called and does
 * nothing, or returns null, if the target is absent. That lets the binding run before those
 * objects exist. The currency counter is the one hook with state of its own, a pair of small
 * adapters around the HUD's number texts.
 */
#include "game/content/GameDataBinding.h"

#include "game/data/GameDataHooks.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include <array>
#include <memory>
#include <string>

namespace {

// A HUD counting text seen as game data's currency counter.
class NumberTextCounter : public ICurrencyCounter {
public:
    // Not owned; the CurrencyCounter hook sets it before it hands the adapter out.
    VelmoraTweenNumberText* Text = nullptr;

    void SetValueText(int value) override { Text->SetValueText(value); }
    void TweenValueChange(int start, int target, float duration, float delay,
                          std::function<void()> onDelayEnd, std::function<void()> onEnd,
                          bool coinSound) override {
        Text->TweenValueChange(start, target, duration, delay, std::move(onDelayEnd), std::move(onEnd),
                               coinSound);
    }
};

// Asks IsValid first, so that Instance is not called when there is no HUD.
GameUIManager* ExistingHud() {
    return GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
}

} // namespace

void BindGameDataHooks(GameDataHooks& hooks) {
    hooks.SetBgmMute = [](bool mute) {
        if (GameSoundManager* sound = GameSoundManager::Instance()) sound->SetBgmMute(mute);
    };
    hooks.SetSfxMute = [](bool mute) {
        if (GameSoundManager* sound = GameSoundManager::Instance()) sound->SetSfxMute(mute);
    };
    hooks.PlayPurchaseCharacterSound = [] {
        if (GameSoundManager* sound = GameSoundManager::Instance())
            sound->PlaySound(SoundType::PurchaseCharacter, 0);
    };
    hooks.HealPlayer = [](float ratio) {
        if (MapUnit* map = MapUnit::Instance())
            if (PlayerUnit* player = map->CurrPlayer.Get()) player->OnHealBuff(ratio);
    };
    // The lambda shares ownership of the adapters, so a returned pointer stays good as long as the
    // hook or a copy of it exists. Gold and diamonds have a slot each and don't overwrite one
    // another.
    auto counters = std::make_shared<std::array<NumberTextCounter, 2>>();
    hooks.CurrencyCounter = [counters](bool diamond) -> ICurrencyCounter* {
        GameUIManager* hud = ExistingHud();
        VelmoraTweenNumberText* text =
            hud ? (diamond ? hud->DctTxtDiamond.Get() : hud->DctTxtGold.Get()) : nullptr;
        if (!text) return nullptr;
        NumberTextCounter& counter = (*counters)[diamond ? 1 : 0];
        // Set again on each request, so the adapter follows the HUD's current text.
        counter.Text = text;
        return &counter;
    };
    hooks.OnCurrencyChanged = [](bool diamond) {
        if (GameUIManager* hud = ExistingHud()) diamond ? hud->OnChangeDiamond() : hud->OnChangeGold();
    };
    hooks.OnSaveFailed = [] {
        static const std::string text = "Progress cannot be saved: is the disk full?";
        if (GameUIManager* hud = ExistingHud()) hud->RunErrorAlert(text);
    };
    hooks.GetLoadedFloorConfigData = [](int n) -> FloorConfig* {
        ResourceManager* resources = ResourceManager::Instance();
        return resources ? resources->GetLoadedFloorConfigData(n) : nullptr;
    };
}
