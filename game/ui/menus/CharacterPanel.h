// The character panel: one ally at a time with its name, hit-point and defence bars, skill (title,
// icon and a description panel that flies open from the skill button), its price or its select
// button, and a turning 3D copy of the character under a warm light. Previous and next step through
// the allies by their shop order; select saves the ally and rebuilds the agent.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/SlicedFilledImage.h"

class CharaterRotateCtrl;

class CharacterPanel : public engine::Component {
public:
    static constexpr float SkillPanelFlightSeconds = 0.3f;
    static constexpr float PreviewScale = 423.0f;

    engine::Handle<engine::Text> TxtName;
    engine::Handle<engine::Text> TxtGoldPrice;
    engine::Handle<engine::Text> TxtDiamondPrice;
    engine::Handle<engine::Text> TxtSkillTitle;
    engine::Handle<engine::Text> TxtSkillPanelTitle;
    engine::Handle<engine::Text> TxtSkillPanelContents;
    engine::Handle<SlicedFilledImage> BarHp;
    engine::Handle<SlicedFilledImage> BarDef;
    engine::Handle<engine::GameObject> GoPrevBtn;
    engine::Handle<engine::GameObject> GoNextBtn;
    engine::Handle<engine::GameObject> GoGoldBuyBtn;
    engine::Handle<engine::GameObject> GoDiamondBuyBtn;
    engine::Handle<engine::GameObject> GoGoldBuyBtnDim;
    engine::Handle<engine::GameObject> GoDiamondBuyBtnDim;
    engine::Handle<engine::GameObject> GoSelectBtn;
    engine::Handle<engine::GameObject> GoSkillBtn;
    engine::Handle<engine::GameObject> GoSkillContentsPanel;
    // Where the open description panel stands.
    engine::Handle<engine::GameObject> GoSkillPanelTweenBackup;
    engine::Handle<engine::Transform> TransUnitParent;
    engine::Handle<CharaterRotateCtrl> RotateCtrl;
    engine::Handle<engine::Image> ImgSkillIcon;
    engine::Handle<engine::Image> ImgSkillPanelIcon;

    void OnClickBuyGold();
    void OnClickBuyDiamond();
    void OnClickSelect();
    void OnClickNext();
    void OnClickPrev();
    void OnClickExit();
    void OnContentsPanelControl(bool open);
    // A balance changed: texts, bars and buttons again, the copy kept.
    void OnChangeGoods();

    int ShownAllyIndex() const { return shownAllyIndex_; }
    engine::Transform* PreviewUnit() const { return previewUnit_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    // The game's ambient colour, set back when the panel hides.
    static engine::Color GameAmbientColor();

private:
    void RefreshCharacter(bool rebuild);
    void ShowSkillPanel(bool open, bool playSound);
    void ClearPreview();
    void OnSkillPanelClosed();
    void BuildPreview();
    void Buy(bool diamonds);

    int shownAllyIndex_ = 1;
    int allyCount_ = 0;
    engine::Handle<engine::Transform> previewUnit_;
};
