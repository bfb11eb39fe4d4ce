/*
 * Shows one ally of the shop at a time, with its texts, bars, price buttons and a turning 3D
 * preview, and lets the player browse, buy or select. The index of the shown ally is the shared
 * state: the arrows change it, and RefreshCharacter redraws everything from it and from the game
 * data. A preview is built only when the ally changes or the panel opens, so a purchase or a new
 * balance leaves the model alone. Opening and closing also switch the scene's ambient light, which
 * has to be put back for play.
 */
#include "game/ui/menus/CharacterPanel.h"

#include "engine/core/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/core/StringHelpers.h"
#include "game/data/GameDataManager.h"
#include "game/level_objects/LightUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/menus/CharaterRotateCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Codes of PRICE_TYPE. RefreshCharacter gives any code other than free or diamond the gold button,
// while Buy accepts only gold and diamond.
constexpr int PriceFree = 0;
constexpr int PriceGold = 1;
constexpr int PriceDiamond = 2;

void Play(SoundType id) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, 0.0f);
}

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* object = go.Get()) object->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

} // namespace

// The ambient light of play, which OnDisable restores after the white light of the preview.
engine::Color CharacterPanel::GameAmbientColor() {
    return CommonUtil::ColorFrom255(144, 157, 181, 255);
}

void CharacterPanel::OnEnable() {
    ClearPreview();
    engine::RenderSettings::Instance().SetAmbientLight(engine::Color::White());
    const GameDataManager* data = GameDataManager::Instance();
    // Without game data the index falls back to 1 and the count to 0; the refresh then finds no
    // row and shows an empty panel.
    shownAllyIndex_ = data ? data->CurrAllyCharacter() : 1;
    allyCount_ = data ? data->GetAllyCharacterDataCount() : 0;
    if (engine::GameObject* panel = GoSkillContentsPanel.Get()) {
        // Puts the skill panel into its closed pose, on the button and at scale zero, which is
        // where its opening flight begins.
        if (const engine::GameObject* button = GoSkillBtn.Get())
            panel->GetTransform().SetPosition(button->GetTransform().Position());
        panel->GetTransform().SetLocalScale(engine::Vector3::Zero());
    }
    RefreshCharacter(true);
}

void CharacterPanel::OnDisable() {
    ClearPreview();
    engine::RenderSettings::Instance().SetAmbientLight(GameAmbientColor());
}

// Safe to call with no preview, and called before each build so that two models never stand in the
// panel together.
void CharacterPanel::ClearPreview() {
    engine::Transform* preview = previewUnit_.Get();
    previewUnit_.Reset();
    if (!preview) return;
    // Tweens on the model are ended before it is destroyed, so none goes on moving an object that
    // is gone.
    engine::Tween::KillAll(preview->GetGameObject());
    engine::Destroy(&preview->GetGameObject());
}

// With `rebuild` false only the texts, bars, buttons and icons are redrawn and the model keeps its
// pose. A missing row empties the display and hides the arrows and the buy and select buttons.
void CharacterPanel::RefreshCharacter(bool rebuild) {
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* row = data ? data->GetAllyCharacterData(shownAllyIndex_) : nullptr;
    SetText(TxtName, row ? row->NICKNAME : "");
    const std::string price = row ? CommonUtil::FormatKM(row->PRICE) : "0";
    SetText(TxtGoldPrice, price);
    SetText(TxtDiamondPrice, price);
    // Without a row the bars read empty.
    if (SlicedFilledImage* bar = BarDef.Get()) bar->SetFillAmount(row ? row->UI_DEF : 0.0f);
    if (SlicedFilledImage* bar = BarHp.Get()) bar->SetFillAmount(row ? row->UI_HP : 0.0f);
    // SHOP_ORDER counts from 1: with 5 allies, order 1 has no previous arrow and order 5 no next
    // one.
    SetShown(GoPrevBtn, row && row->SHOP_ORDER > 1);
    SetShown(GoNextBtn, row && row->SHOP_ORDER < allyCount_);

    // All three are hidden first, so at most one comes back below, and none when any of the three
    // is unset.
    SetShown(GoGoldBuyBtn, false);
    SetShown(GoDiamondBuyBtn, false);
    SetShown(GoSelectBtn, false);
    if (row && GoGoldBuyBtn && GoDiamondBuyBtn && GoSelectBtn) {
        if (data->HasAllyCharacter(shownAllyIndex_) || row->PRICE_TYPE == PriceFree) {
            SetShown(GoSelectBtn, true);
        } else if (row->PRICE_TYPE == PriceDiamond) {
            SetShown(GoDiamondBuyBtn, true);
            // Dimmed only when the balance falls short: at a price of 300, a balance of 299 dims
            // the button and 300 does not.
            SetShown(GoDiamondBuyBtnDim, data->Diamond() < row->PRICE);
        } else {
            SetShown(GoGoldBuyBtn, true);
            SetShown(GoGoldBuyBtnDim, data->Gold() < row->PRICE);
        }
    }

    SetText(TxtSkillTitle, row ? row->SKILL_TITLE : "");
    SetText(TxtSkillPanelTitle, row ? row->SKILL_TITLE : "");
    SetText(TxtSkillPanelContents, row ? StringHelpers::UnescapeLineBreaks(row->SKILL_DESC) : "");
    const ResourceManager* resources = ResourceManager::Instance();
    const auto icon = resources ? resources->ResUITexBundle.GetSkillIcon(shownAllyIndex_) : nullptr;
    if (engine::Image* image = ImgSkillIcon.Get()) image->SetSprite(icon);
    if (engine::Image* image = ImgSkillPanelIcon.Get()) image->SetSprite(icon);
    // Every refresh folds an open skill panel away. The click sounds only if the panel was
    // showing, since closing a hidden one returns before the sound.
    ShowSkillPanel(false, true);

    if (rebuild) BuildPreview();
}

// Makes a display copy of the ally's player template, strips what would make it act as a player,
// and lights it with a lamp of its own. Without a template the panel simply has no model.
void CharacterPanel::BuildPreview() {
    ClearPreview();
    const ResourceManager* resources = ResourceManager::Instance();
    const ObjectTemplate* unitTemplate = resources ? resources->ResPrefabBundle.GetPlayerTemplate(shownAllyIndex_) : nullptr;
    engine::GameObject* copy = unitTemplate ? unitTemplate->Instantiate(nullptr) : nullptr;
    if (!copy) return;
    // The unit is still needed to set the animation and the weapon, so it is removed only after
    // both calls.
    if (PlayerUnit* unit = copy->GetComponent<PlayerUnit>()) {
        unit->PlayCurrStateAnim();
        unit->OnChangeWeapon();
        engine::DestroyImmediate(unit);
    }
    if (engine::CharacterController* mover = copy->GetComponent<engine::CharacterController>())
        engine::DestroyImmediate(mover);

    engine::Transform& t = copy->GetTransform();
    t.SetParent(TransUnitParent.Get(), false);
    // Set after the parent, so position, scale and the half turn all count relative to
    // TransUnitParent.
    t.SetLocalPosition(engine::Vector3::Zero());
    t.SetLocalScale(engine::Vector3(PreviewScale, PreviewScale, PreviewScale));
    t.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Covers the model as it stands now; the lamp is attached further down and is not included.
    CommonUtil::SetLayerRecursively(copy, engine::LayerMask::NameToLayer("UI"));
    previewUnit_ = &t;
    if (CharaterRotateCtrl* rotate = RotateCtrl.Get()) rotate->OnSetTarget(&t);

    // `resources` needs no check here, as a copy exists only if its template came from there.
    const ObjectTemplate* lightTemplate = resources->ResPrefabBundle.GetLightTemplate(1);
    engine::GameObject* lamp = lightTemplate ? lightTemplate->Instantiate(&t) : nullptr;
    if (!lamp) return;
    lamp->SetActive(true);
    engine::Transform& lt = lamp->GetTransform();
    lt.SetParent(&t, false);
    lt.SetLocalScale(engine::Vector3::One());
    lt.SetLocalPosition({0.0f, 1.2f, 1.5f});
    const LightUnit* unit = lamp->GetComponent<LightUnit>();
    // The children are searched only when the lamp has no LightUnit; a unit with an unset
    // PointLight leaves the lamp as it is.
    if (engine::Light* light = unit ? unit->PointLight.Get() : lamp->GetComponentInChildren<engine::Light>(true)) {
        const engine::Vector3 s = t.LossyScale();
        light->SetRange(10.0f);
        light->SetColor(CommonUtil::ColorFrom255(255, 227, 186, 255));
        // Brightness follows the area of the model's world scale: 1.7 on both axes gives 4.7, and
        // 3.4 on both gives four times that, 18.8.
        light->SetIntensity((s.x / 1.7f) * (s.y / 1.7f) * 4.7f);
    }
}

// Flies the skill panel between its button and its anchor while scaling it. A call in mid-flight
// turns the panel round from where it is, because the running tweens are killed first and the new
// ones start at the current position.
void CharacterPanel::ShowSkillPanel(bool open, bool playSound) {
    engine::GameObject* panel = GoSkillContentsPanel.Get();
    if (!panel) return;
    engine::Transform& t = panel->GetTransform();
    engine::Tween::KillAll(t);
    const engine::GameObject* anchor = GoSkillPanelTweenBackup.Get();
    const engine::GameObject* button = GoSkillBtn.Get();
    const engine::Vector3 at = t.Position();
    // An unset anchor or button is replaced by the panel's present position, so the panel then
    // scales without travelling to that end.
    const engine::Vector3 openAt = anchor ? anchor->GetTransform().Position() : at;
    const engine::Vector3 closedAt = button ? button->GetTransform().Position() : at;
    const bool shown = panel->ActiveInHierarchy();
    // A closing panel stays active until its tween ends, so it still counts as shown; opening it
    // again then goes on to the distance check.
    if (open == shown) {
        if (!open) return;
        // Already standing at the anchor: nothing to do.
        if (engine::Vector3::Distance(at, openAt) < 1e-4f) return;
    }
    const float path = engine::Vector3::Distance(openAt, closedAt);
    // The share of the full path still to fly; no path means no flight.
    const auto flight = [path](float distance) {
        // Keeps the speed even for a part of the way: with a path of 200 and 50 left, the flight
        // takes a quarter of SkillPanelFlightSeconds. The clamp stops a panel that lies further
        // off from taking longer than the full time.
        return path > 0.0f ? engine::Mathf::Clamp01(distance / path) * SkillPanelFlightSeconds : 0.0f;
    };
    if (open) {
        panel->SetActive(true);
        const float seconds = flight(engine::Vector3::Distance(at, openAt));
        engine::Tween::Move(t, openAt, seconds).SetEase(engine::Ease::Linear);
        engine::Tween::Scale(t, 1.0f, seconds).SetEase(engine::Ease::OutBack);
    } else {
        const float seconds = flight(engine::Vector3::Distance(at, closedAt));
        engine::Tween::Move(t, closedAt, seconds).SetEase(engine::Ease::Linear);
        engine::Handle<CharacterPanel> self(this);
        // The panel object is switched off only when the shrinking is done, so the closing can be
        // seen. The handle covers a CharacterPanel destroyed before that.
        engine::Tween::Scale(t, 0.0f, seconds).SetEase(engine::Ease::InBack).OnComplete([self] {
            if (CharacterPanel* p = self.Get()) p->OnSkillPanelClosed();
        });
    }
    if (playSound) Play(SoundType::Click);
}

void CharacterPanel::OnSkillPanelClosed() {
    SetShown(GoSkillContentsPanel, false);
}

void CharacterPanel::OnContentsPanelControl(bool open) {
    ShowSkillPanel(open, true);
}

// `diamonds` tells which button was pressed, not what is charged; the purchase call receives only
// the ally's index.
void CharacterPanel::Buy(bool diamonds) {
    GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* row = data ? data->GetAllyCharacterData(shownAllyIndex_) : nullptr;
    if (!row) {
        RefreshCharacter(false);
        return;
    }
    // Only gold and diamond prices can be paid; the balance of the ally's own currency must cover it.
    const bool payable = row->PRICE_TYPE == PriceGold || row->PRICE_TYPE == PriceDiamond;
    const int balance = row->PRICE_TYPE == PriceDiamond ? data->Diamond() : data->Gold();
    const int shown = diamonds ? data->Diamond() : data->Gold();
    // Both the ally's own currency and that of the pressed button must cover the price. For an
    // ally at 100 diamonds, 150 diamonds and 80 gold pass through the diamond button but not
    // through the gold one.
    if (!payable || balance < row->PRICE || shown < row->PRICE) {
        Play(SoundType::LeakGold);
    } else {
        Play(SoundType::Click);
        data->OnPurchaseAllyCharacter(shownAllyIndex_);
    }
    // Runs after a refusal too; after a purchase it lets the buttons follow the new ownership and
    // balance.
    RefreshCharacter(false);
}

void CharacterPanel::OnClickBuyGold() {
    Buy(false);
}

void CharacterPanel::OnClickBuyDiamond() {
    Buy(true);
}

void CharacterPanel::OnClickSelect() {
    Play(SoundType::Click);
    // Stored before InitPlayer, so the map's player setup already finds the new ally as the
    // current one.
    if (GameDataManager* data = GameDataManager::Instance()) data->SetCurrAllyCharacter(shownAllyIndex_);
    if (MapUnit* map = MapUnit::Instance()) map->InitPlayer();
    GetGameObject().SetActive(false);
}

// Leaves the stored ally as it was, so an ally only browsed to is not taken into play, yet the
// player is set up again just as after a selection.
void CharacterPanel::OnClickExit() {
    Play(SoundType::Click);
    if (MapUnit* map = MapUnit::Instance()) map->InitPlayer();
    GetGameObject().SetActive(false);
}

void CharacterPanel::OnClickNext() {
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* row = data ? data->GetAllyCharacterData(shownAllyIndex_) : nullptr;
    // The same limit that hides the next arrow, checked again so that a call at the last ally
    // neither sounds nor moves.
    if (!row || row->SHOP_ORDER >= allyCount_) return;
    Play(SoundType::Click);
    // The first argument is the direction: false steps forward here, true steps back in
    // OnClickPrev.
    shownAllyIndex_ = data->GetShopNextAllyIndex(false, shownAllyIndex_);
    RefreshCharacter(true);
}

void CharacterPanel::OnClickPrev() {
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* row = data ? data->GetAllyCharacterData(shownAllyIndex_) : nullptr;
    if (!row || row->SHOP_ORDER <= 1) return;
    Play(SoundType::Click);
    shownAllyIndex_ = data->GetShopNextAllyIndex(true, shownAllyIndex_);
    RefreshCharacter(true);
}

// A new balance can change which buy button is dimmed, but not the ally, so the model is kept.
void CharacterPanel::OnChangeGoods() {
    RefreshCharacter(false);
}
