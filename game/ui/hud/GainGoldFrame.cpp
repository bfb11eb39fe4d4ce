#include "game/ui/hud/GainGoldFrame.h"

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/HudFollow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Above the bars, and right of the agent's head so it does not cover them.
constexpr float RaiseAboveBars = 1.0f;
constexpr float ShiftRight = 36.0f;

} // namespace

PlayerUnit* GainGoldFrame::Owner() const {
    const MapUnit* map = MapUnit::Instance();
    return map ? map->CurrPlayer.Get() : nullptr;
}

void GainGoldFrame::OnGainDropGold(int gold) {
    Gain(gold, std::nullopt);
}

void GainGoldFrame::OnMultiplyGainDropGold(int gold, float multiplier) {
    Gain(gold, multiplier);
}

void GainGoldFrame::Gain(int gold, std::optional<float> multiplier) {
    // Summed in 64 bits and kept within an int, like every currency sum.
    const int64_t sum = int64_t{GainedGold} + gold;
    GainedGold = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (engine::Text* text = fields_.Require(TxtGain.Get(), *this, "GainGoldFrame.TxtGain"))
        text->SetText(multiplier ? fmt::format("+{0} x{1:g}", GainedGold, *multiplier)
                                 : fmt::format("+{0}", GainedGold));
    if (VelmoraTweenColor* icon = fields_.Require(DctFadeIcon.Get(), *this, "GainGoldFrame.DctFadeIcon"))
        icon->RunTween();
    if (VelmoraTweenColor* fade = fields_.Require(DctFadeTxt.Get(), *this, "GainGoldFrame.DctFadeTxt"))
        // The fade may sit on another object and outlive this label.
        fade->RunTween([self = engine::Handle<GainGoldFrame>(this)] {
            if (GainGoldFrame* frame = self.Get()) frame->ClearGainText();
        });
}

void GainGoldFrame::ClearGainText() {
    GainedGold = 0;
    if (engine::Text* text = TxtGain.Get()) text->SetText({});
}

void GainGoldFrame::MakeInvisible() {
    if (engine::Text* text = TxtGain.Get()) text->SetColor(engine::Color::Clear());
    if (const VelmoraTweenColor* icon = DctFadeIcon.Get())
        if (engine::Image* image = icon->GetComponent<engine::Image>())
            image->SetColor(engine::Color::Clear());
}

void GainGoldFrame::OnEnable() {
    MakeInvisible();
}

void GainGoldFrame::OnDisable() {
    MakeInvisible();
    // Hiding the label stops its fades before they end, so the sum is cleared here instead; the next
    // pickup then starts from its own amount.
    ClearGainText();
}

void GainGoldFrame::LateUpdate() {
    const PlayerUnit* owner = Owner();
    if (!owner) return;
    HudFollow::PlaceOver(*this, owner->GetHudPosition() + engine::Vector3::Up() * RaiseAboveBars, ShiftRight,
                         fields_);
}
