#include "game/content/MenuScreens.h"

#include "game/content/UiKit.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "game/content/MenuCover.h"
#include "game/content/MenuPreviewCamera.h"
#include "game/stage/ObjectTemplate.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/CharaterRotateCtrl.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/GoodsSlotItem.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SubStageInfoItem.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"
#include "game/ui/widgets/SlicedFilledImage.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"
#include "game/ui/widgets/VelmoraTweenScale.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

namespace Look {
const Color Shade{0.0f, 0.0f, 0.0f, 0.62f};
const Color Window{0.12f, 0.13f, 0.18f, 1.0f};
const Color Solid{0.12f, 0.13f, 0.18f, 1.0f};
const Color Plate{0.93f, 0.94f, 0.96f, 1.0f};
const Color Title{0.95f, 0.96f, 1.0f, 1.0f};
const Color Muted{0.62f, 0.66f, 0.75f, 1.0f};
const Color Button{0.22f, 0.55f, 0.95f, 1.0f};
const Color Buy{0.98f, 0.74f, 0.15f, 1.0f};
const Color BuyText{0.25f, 0.16f, 0.02f, 1.0f};
const Color Diamond{0.62f, 0.32f, 0.95f, 1.0f};
const Color Ad{0.22f, 0.70f, 0.35f, 1.0f};
const Color Dim{0.08f, 0.08f, 0.10f, 0.72f};
const Color Owned{0.25f, 0.80f, 0.40f, 1.0f};
} // namespace Look

std::shared_ptr<engine::Sprite> Rounded() {
    static std::shared_ptr<engine::Sprite> sprite = engine::SpriteShapes::RoundedRect(48, 48, 14);
    return sprite;
}

// Placed by its centre's offset from the parent's centre.
RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size) {
    return UiKit::Rect(name, parent, {0.5f, 0.5f}, at, size);
}

RectTransform* FullScreen(const std::string& name, RectTransform* parent) {
    return UiKit::Stretched(name, parent);
}

engine::Image* Fill(RectTransform* rt, Color color, bool rounded = true, bool takesTouches = false) {
    auto* image = rt->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(rounded ? Rounded() : engine::SpriteShapes::Square());
    if (rounded) image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->RaycastTarget = takesTouches;
    return image;
}

engine::Image* Box(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size, Color color,
                   bool rounded = true, bool takesTouches = false) {
    return Fill(Rect(name, parent, at, size), color, rounded, takesTouches);
}

engine::Text* Label(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size, std::string text,
                    int fontSize, Color color, TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    return UiKit::AddText(*Rect(name, parent, at, size), std::move(text), fontSize, color, align, bold);
}

engine::Image* IconImage(const std::string& name, RectTransform* parent, Vector2 at, float size,
                         std::shared_ptr<engine::Sprite> sprite = nullptr) {
    auto* image = Rect(name, parent, at, {size, size})->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->RaycastTarget = false;
    return image;
}

// A rounded button that runs `onClick` (owned by `owner`); its label, when given, in the middle.
engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size, Color color,
                           const engine::Object& owner, std::function<void()> onClick, const std::string& text = "",
                           Color textColor = Look::Title, int fontSize = 26) {
    RectTransform* rt = Rect(name, parent, at, size);
    Fill(rt, color, true, true);
    auto* button = rt->GetGameObject().AddComponent<engine::Button>();
    button->OnClick.AddListener(owner, std::move(onClick));
    if (!text.empty()) Label("Label", rt, {0, 0}, size, text, fontSize, textColor, TextAnchor::MiddleCenter, true);
    return button;
}

VelmoraTweenScale* ScaleTween(GameObject& go, Vector3 from, Vector3 to, float seconds, engine::Ease ease) {
    auto* tween = go.AddComponent<VelmoraTweenScale>();
    tween->StartScale = from;
    tween->EndScale = to;
    tween->Duration = seconds;
    tween->EaseType = ease;
    tween->IgnoreTimeScale = true;
    return tween;
}

const ResourceUITexBundle* Icons() {
    const ResourceManager* resources = ResourceManager::Instance();
    return resources ? &resources->ResUITexBundle : nullptr;
}

// Supply ---------------------------------------------------------------------------------------------

SupplySlotItem* MakeSupplyCard(RectTransform* parent, int i, float y) {
    RectTransform* card = Rect("Card" + std::to_string(i), parent, {0, y}, {640, 168});
    auto* slot = card->GetGameObject().AddComponent<SupplySlotItem>();
    slot->ImgSlotBG = Fill(card, Color::White());
    Box("Plate", card, {0, 0}, {628, 156}, Look::Plate);
    slot->ImgDecoList = {Box("Glow", card, {-214, 0}, {132, 132}, Look::Buy)};
    Box("IconBack", card, {-214, 0}, {118, 118}, Color(0.16f, 0.17f, 0.22f));
    slot->ImgIcon = IconImage("Icon", card, {-214, 0}, 104);
    slot->TxtTitle = Label("Title", card, {10, 38}, {300, 44}, "", 30, Look::BuyText, TextAnchor::MiddleLeft, true);
    slot->TxtDesc = Label("Desc", card, {10, -22}, {300, 76}, "", 18, Look::BuyText, TextAnchor::UpperLeft);
    RectTransform* buy = Rect("BuyButton", card, {238, 0}, {138, 78});
    engine::Button* buyButton = MakeButton("Button", buy, {0, 0}, {138, 78}, Look::Buy, *slot, [slot] { slot->OnClickBuy(); });
    RectTransform* buyRect = buyButton->GetGameObject().GetComponent<RectTransform>();
    slot->TxtPrice = Label("Price", buyRect, {14, 0}, {100, 60}, "", 26, Look::BuyText, TextAnchor::MiddleCenter, true);
    slot->ImgPriceIcon = IconImage("PriceIcon", buyRect, {-44, 0}, 38);
    slot->DctScaleBuyBtn = ScaleTween(buy->GetGameObject(), Vector3::One(), Vector3::Zero(), 0.18f, engine::Ease::InBack);
    // The dim lies over the buy button and takes its touches.
    RectTransform* dim = Rect("Dim", buy, {0, 0}, {138, 78});
    Fill(dim, Look::Dim, true, true);
    dim->GetGameObject().AddComponent<engine::Button>()->OnClick.AddListener(*slot, [slot] { slot->OnClickDim(); });
    slot->GoBuyBtnDim = &dim->GetGameObject();
    RectTransform* done = Rect("Complete", card, {238, 0}, {138, 78});
    Fill(done, Look::Owned);
    // A heal is used up at once, so the mark says it was bought rather than that it is owned.
    Label("Label", done, {0, 0}, {138, 78}, "BOUGHT", 24, Look::Title, TextAnchor::MiddleCenter, true);
    done->GetTransform().SetLocalScale(Vector3::Zero());
    slot->DctScaleComplete =
        ScaleTween(done->GetGameObject(), Vector3::Zero(), Vector3::One(), 0.25f, engine::Ease::OutBack);
    slot->DctScaleSlot = ScaleTween(card->GetGameObject(), Vector3::Zero(), Vector3::One(), 0.6f, engine::Ease::OutBack);
    card->GetGameObject().SetActive(false);
    return slot;
}

SupplyPanel* MakeSupplyPanel(RectTransform* canvas) {
    RectTransform* root = FullScreen("PnSupply", canvas);
    Fill(root, Look::Shade, false, true);
    auto* panel = root->GetGameObject().AddComponent<SupplyPanel>();
    panel->DctScaleClose = ScaleTween(root->GetGameObject(), Vector3::One(), Vector3::Zero(), 0.25f, engine::Ease::InBack);

    RectTransform* weaponFrame = FullScreen("FrameWeapon", root);
    auto* weapons = weaponFrame->GetGameObject().AddComponent<SupplyWeaponFrame>();
    Box("Window", weaponFrame, {0, -20}, {680, 1060}, Look::Window);
    Label("Title", weaponFrame, {0, 460}, {640, 70}, "CHOOSE YOUR WEAPON", 40, Look::Title, TextAnchor::MiddleCenter, true);
    for (int i = 0; i < 5; ++i) weapons->SlotList.emplace_back(MakeSupplyCard(weaponFrame, i, 340 - 180.0f * i));
    panel->FrameWeapon = weapons;

    RectTransform* equipFrame = FullScreen("FrameEquip", root);
    auto* equip = equipFrame->GetGameObject().AddComponent<SupplyEquipFrame>();
    Box("Window", equipFrame, {0, 0}, {680, 900}, Look::Window);
    Label("Title", equipFrame, {0, 380}, {640, 70}, "SUPPLY STOP", 40, Look::Title, TextAnchor::MiddleCenter, true);
    for (int i = 0; i < 3; ++i) equip->SlotList.emplace_back(MakeSupplyCard(equipFrame, i, 250 - 180.0f * i));
    RectTransform* bottom = Rect("Bottom", equipFrame, {0, -320}, {640, 200});
    equip->GoBottomFrame = &bottom->GetGameObject();
    RectTransform* adButtons = Rect("AdsEarnButtons", bottom, {0, 50}, {640, 90});
    equip->GoAdsEarnBtns = &adButtons->GetGameObject();
    engine::Button* adButton = MakeButton("AdsButton", adButtons, {0, 0}, {420, 84}, Look::Ad, *equip,
                                          [equip] { equip->OnClickAdsForFreeGold(); });
    RectTransform* adRect = adButton->GetGameObject().GetComponent<RectTransform>();
    if (const ResourceUITexBundle* icons = Icons()) {
        IconImage("AdIcon", adRect, {-160, 0}, 56, icons->SprAdvertisementIcon);
        IconImage("GoldIcon", adRect, {-90, 0}, 48, icons->SprGoldIcon);
    }
    equip->TxtAdsReward = Label("Reward", adRect, {60, 0}, {220, 70}, "+0", 34, Look::Title, TextAnchor::MiddleCenter, true);
    MakeButton("Continue", bottom, {0, -50}, {420, 84}, Look::Button, *equip, [equip] { equip->OnClickContinue(); },
               "CONTINUE", Look::Title, 32);
    panel->FrameEquip = equip;
    root->GetGameObject().SetActive(false);
    return panel;
}

// Shop -----------------------------------------------------------------------------------------------

GoodsSlotItem* MakeShopSlot(RectTransform* parent, GoodsShopFrame* shop, int i, Vector2 at) {
    RectTransform* rt = Rect("Slot" + std::to_string(i), parent, at, {300, 300});
    auto* slot = rt->GetGameObject().AddComponent<GoodsSlotItem>();
    slot->GoodsShopCtrl = shop;
    Fill(rt, Look::Plate);
    slot->ImgsDecoImage = {Box("Glow", rt, {0, 50}, {150, 150}, Look::Buy)};
    Box("IconBack", rt, {0, 50}, {134, 134}, Color(0.16f, 0.17f, 0.22f));
    slot->ImgItemIcon = IconImage("Icon", rt, {0, 50}, 110);
    slot->TxtItemDescription = Label("Amount", rt, {0, -46}, {280, 46}, "", 32, Look::BuyText, TextAnchor::MiddleCenter, true);
    const auto buyButton = [&](const char* name, Color color, std::shared_ptr<engine::Sprite> icon,
                               std::function<void()> onClick, engine::Handle<engine::Text>& price) {
        engine::Button* button = MakeButton(name, rt, {0, -108}, {240, 68}, color, *slot, std::move(onClick));
        RectTransform* b = button->GetGameObject().GetComponent<RectTransform>();
        if (icon) IconImage("Icon", b, {-80, 0}, 40, std::move(icon));
        price = Label("Price", b, {20, 0}, {170, 56}, "", 28, Look::Title, TextAnchor::MiddleCenter, true);
        button->GetGameObject().SetActive(false);
        return &button->GetGameObject();
    };
    const ResourceUITexBundle* icons = Icons();
    slot->GoGoldPurchaseBtn = buyButton("GoldBuy", Look::Buy, icons ? icons->SprGoldIcon : nullptr,
                                        [slot] { slot->OnClickPurchaseByGold(); }, slot->TxtGoldPurchasePrice);
    slot->GoDiamondPurchaseBtn = buyButton("DiamondBuy", Look::Diamond, icons ? icons->SprDiamondIcon : nullptr,
                                           [slot] { slot->OnClickPurchaseByDiamond(); }, slot->TxtDiamondPurchasePrice);
    slot->GoADPurchaseBtn = buyButton("AdBuy", Look::Ad, icons ? icons->SprAdvertisementIcon : nullptr,
                                      [slot] { slot->OnClickPurchaseByAD(); }, slot->TxtADPurchasePrice);
    // Over the whole slot, buttons included, taking their touches.
    RectTransform* dim = Rect("Dim", rt, {0, 0}, {300, 300});
    Fill(dim, Look::Dim, true, true);
    slot->GoPurchaseDim = &dim->GetGameObject();
    dim->GetGameObject().SetActive(false);
    return slot;
}

GoodsShopFrame* MakeShop(RectTransform* canvas, GameUIManager& hud) {
    RectTransform* root = FullScreen("GoodsShop", canvas);
    root->GetGameObject().SetActive(false);
    Fill(root, Look::Shade, false, true);
    auto* shop = root->GetGameObject().AddComponent<GoodsShopFrame>();
    Box("Window", root, {0, -10}, {680, 1060}, Look::Window);
    Label("Title", root, {0, 460}, {600, 70}, "SHOP", 44, Look::Title, TextAnchor::MiddleCenter, true);
    // Five slots: the table's sixth row is an in-app purchase, which no button of a slot sells.
    constexpr int Slots = 5;
    for (int i = 0; i < Slots; ++i) {
        const bool alone = i == Slots - 1 && Slots % 2 == 1;
        const float x = alone ? 0.0f : (i % 2 == 0 ? -160.0f : 160.0f);
        shop->GoodsItems.emplace_back(MakeShopSlot(root, shop, i, {x, 270.0f - 320.0f * (i / 2)}));
    }
    GameUIManager* manager = &hud;
    MakeButton("Close", root, {290, 460}, {72, 72}, Color(0.85f, 0.25f, 0.25f), hud,
               [manager] { manager->OnClickGoodShopControl(false); }, "X", Look::Title, 34);
    return shop;
}

// Stage map ------------------------------------------------------------------------------------------

// One cell of the stage map's strip.
constexpr Vector2 StageCell{96, 40};

SubStageInfoItem* MakeStageRow(engine::Transform* parent, int n, Vector2 cell = StageCell,
                               int fontSize = 18) {
    RectTransform* rt = RectTransform::Create("Row" + std::to_string(n));
    rt->GetTransform().SetParent(parent, false);
    rt->SetSizeDelta(cell);
    auto* row = rt->GetGameObject().AddComponent<SubStageInfoItem>();
    RectTransform* floor = Rect("Floor", rt, {0, 0}, cell);
    row->GoFloor = &floor->GetGameObject();
    Label("Word", floor, {0, 0}, cell, "FLOOR", fontSize, Color(0.1f, 0.1f, 0.14f), TextAnchor::MiddleCenter,
          true);
    RectTransform* battle = Rect("Battle", rt, {0, 0}, cell);
    Fill(battle, Color::White());
    battle->GetTransform().SetAsFirstSibling();
    auto* colour = battle->GetGameObject().AddComponent<VelmoraTweenColor>();
    colour->Duration = 0.5f;
    colour->Loop = 1;
    row->DctColorBattle = colour;
    RectTransform* supply = Rect("Supply", rt, {0, 0}, cell);
    row->GoSupply = &supply->GetGameObject();
    row->ImgSupply = Fill(supply, Color::White());
    Label("Word", supply, {0, 0}, cell, "SUPPLY", fontSize, Color(0.1f, 0.1f, 0.14f),
          TextAnchor::MiddleCenter, true);
    return row;
}

StageInfoFrame* MakeStageMap(RectTransform* parent) {
    // Top left, in the band over the play: the title, and under it the sub-stages as one strip that
    // drops in and folds up off the screen.
    RectTransform* root = RectTransform::Create("InGameStageInfo", parent);
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    root->SetSizeDelta({220, 56});
    root->SetAnchoredPosition({10, -10});
    auto* frame = root->GetGameObject().AddComponent<StageInfoFrame>();
    RectTransform* window = UiKit::Rect("Rows", root, {0, 0}, {0, -4}, {0, 0});
    window->SetPivot({0, 1});
    RectTransform* grid = RectTransform::Create("Grid", window);
    grid->SetAnchors({0, 1}, {0, 1});
    grid->SetPivot({0, 1});
    grid->SetSizeDelta({5 * StageCell.x + 4 * 6, 0});
    auto* layout = grid->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    layout->CellSize = StageCell;
    layout->Spacing = {6, 6};
    layout->Padding.top = 2;
    layout->Padding.bottom = 2;
    layout->ConstraintMode = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->ConstraintCount = 1;
    frame->RectTrfGridGroup = grid;
    auto* move = grid->GetGameObject().AddComponent<VelmoraTweenPosition>();
    move->Loop = 1;
    frame->DctPositionFrame = move;
    frame->ScrollTime = 0.5f;
    frame->SubItemList.emplace_back(MakeStageRow(&grid->GetTransform(), 0));
    frame->RowTemplate = ObjectTemplate("SubStageRow", [](engine::Transform* parent) {
        return &MakeStageRow(parent, 1)->GetGameObject();
    });
    // Solid, so a strip passing behind it never shows through.
    RectTransform* head = Rect("Head", root, {0, 0}, {220, 56});
    Fill(head, Look::Solid);
    frame->TxtStage = Label("Title", head, {-28, 0}, {150, 56}, "", 19, Look::Title, TextAnchor::MiddleCenter, true);
    engine::Button* arrow = MakeButton("Arrow", head, {78, 0}, {50, 50}, Look::Button, *frame,
                                       [frame] { frame->OnClickScrollControl(); });
    frame->ImgScrollBtn = IconImage("Icon", arrow->GetGameObject().GetComponent<RectTransform>(), {0, 0}, 40);
    root->GetGameObject().SetActive(false);
    return frame;
}

// The result popup's map of a lost floor's stage: the title on the left, the sub-stages in one row to
// its right; it never scrolls.
constexpr Vector2 ResultRowCell{84, 48};
constexpr int ResultRowFontSize = 16;

StageInfoFrame* MakeResultStageMap(RectTransform* parent) {
    RectTransform* root = UiKit::Rect("ResultStageInfo", parent, {0.5f, 1.0f}, {0, -160}, {560, 90});
    auto* frame = root->GetGameObject().AddComponent<StageInfoFrame>();
    Fill(root, Look::Window);
    frame->TxtStage =
        Label("Title", root, {-220, 0}, {100, 80}, "", 20, Look::Title, TextAnchor::MiddleCenter, true);
    RectTransform* grid = UiKit::Rect("Grid", root, {0.0f, 0.5f}, {335, 0}, {450, 64});
    auto* layout = grid->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    layout->CellSize = ResultRowCell;
    layout->Spacing = {6, 0};
    layout->ChildAlignment = TextAnchor::MiddleLeft;
    layout->ConstraintMode = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->ConstraintCount = 1;
    frame->RectTrfGridGroup = grid;
    frame->SubItemList.emplace_back(MakeStageRow(&grid->GetTransform(), 0, ResultRowCell, ResultRowFontSize));
    frame->RowTemplate = ObjectTemplate("ResultSubStageRow", [](engine::Transform* rowParent) {
        return &MakeStageRow(rowParent, 1, ResultRowCell, ResultRowFontSize)->GetGameObject();
    });
    return frame;
}

// Character panel -----------------------------------------------------------------------------------

SlicedFilledImage* MakeStatBar(RectTransform* parent, const char* name, const char* word, float y, Color color) {
    Label(std::string(name) + "Word", parent, {-230, y}, {120, 40}, word, 24, Look::Muted, TextAnchor::MiddleLeft, true);
    Box(std::string(name) + "Back", parent, {40, y}, {420, 28}, Color(0.05f, 0.05f, 0.08f), false);
    auto* bar = Rect(name, parent, {40, y}, {414, 22})->GetGameObject().AddComponent<SlicedFilledImage>();
    bar->SetSprite(engine::SpriteShapes::Square());
    bar->SetColor(color);
    bar->RaycastTarget = false;
    return bar;
}

CharacterPanel* MakeCharacterPanel(RectTransform* canvas) {
    RectTransform* root = FullScreen("PnCharacter", canvas);
    root->GetGameObject().SetActive(false);
    auto* panel = root->GetGameObject().AddComponent<CharacterPanel>();
    // The window in the middle is left open: the preview camera draws the copy there.
    // The top band is left to the balances' bar, drawn over the panel.
    constexpr float WinTop = 400, WinBottom = -160, WinHalf = 320;
    Box("Top", root, {0, (640 + WinTop) / 2}, {720, 640 - WinTop}, Look::Solid, false, true);
    Box("Bottom", root, {0, (-640 + WinBottom) / 2}, {720, 640 + WinBottom}, Look::Solid, false, true);
    Box("Left", root, {-(360 + WinHalf) / 2, (WinTop + WinBottom) / 2}, {360 - WinHalf, WinTop - WinBottom}, Look::Solid, false, true);
    Box("Right", root, {(360 + WinHalf) / 2, (WinTop + WinBottom) / 2}, {360 - WinHalf, WinTop - WinBottom}, Look::Solid, false, true);
    RectTransform* window = Rect("Window", root, {0, (WinTop + WinBottom) / 2}, {2 * WinHalf, WinTop - WinBottom});
    auto* rotateArea = window->GetGameObject().AddComponent<engine::Image>();
    rotateArea->SetColor(Color(0, 0, 0, 0));
    panel->RotateCtrl = window->GetGameObject().AddComponent<CharaterRotateCtrl>();
    panel->RotateCtrl->Sensivility = 0.5f;
    RectTransform* unitParent = Rect("UnitParent", window, {0, -(WinTop - WinBottom) / 2 + 40}, {10, 10});
    const float s = 1.7f / CharacterPanel::PreviewScale;
    unitParent->GetTransform().SetLocalScale({s, s, s});
    panel->TransUnitParent = &unitParent->GetTransform();

    Label("Heading", root, {0, 490}, {600, 60}, "AGENTS", 38, Look::Title, TextAnchor::MiddleCenter, true);
    panel->TxtName = Label("Name", root, {0, 435}, {600, 56}, "", 36, Look::Buy, TextAnchor::MiddleCenter, true);
    MakeButton("Exit", root, {-290, 490}, {110, 60}, Color(0.35f, 0.37f, 0.45f), *panel, [panel] { panel->OnClickExit(); },
               "BACK", Look::Title, 24);
    panel->GoPrevBtn = &MakeButton("Prev", root, {-300, 120}, {64, 120}, Look::Button, *panel, [panel] { panel->OnClickPrev(); },
                                   "<", Look::Title, 44)->GetGameObject();
    panel->GoNextBtn = &MakeButton("Next", root, {300, 120}, {64, 120}, Look::Button, *panel, [panel] { panel->OnClickNext(); },
                                   ">", Look::Title, 44)->GetGameObject();

    panel->BarHp = MakeStatBar(root, "BarHp", "HP", -210, Color(0.3f, 0.9f, 0.45f));
    panel->BarDef = MakeStatBar(root, "BarDef", "DEF", -260, Color(0.35f, 0.6f, 1.0f));

    const ResourceUITexBundle* icons = Icons();
    engine::Button* skill = MakeButton("SkillButton", root, {-250, -350}, {96, 96}, Color(0.2f, 0.22f, 0.3f), *panel,
                                       [panel] { panel->OnContentsPanelControl(true); });
    panel->GoSkillBtn = &skill->GetGameObject();
    panel->ImgSkillIcon = IconImage("Icon", skill->GetGameObject().GetComponent<RectTransform>(), {0, 0}, 84);
    panel->TxtSkillTitle = Label("SkillTitle", root, {40, -350}, {420, 60}, "", 30, Look::Title, TextAnchor::MiddleLeft, true);

    panel->GoGoldBuyBtn = &MakeButton("GoldBuy", root, {0, -500}, {360, 96}, Look::Buy, *panel,
                                      [panel] { panel->OnClickBuyGold(); })->GetGameObject();
    panel->GoDiamondBuyBtn = &MakeButton("DiamondBuy", root, {0, -500}, {360, 96}, Look::Diamond, *panel,
                                         [panel] { panel->OnClickBuyDiamond(); })->GetGameObject();
    for (auto [button, price, icon, dim] :
         {std::tuple{panel->GoGoldBuyBtn.Get(), &panel->TxtGoldPrice, icons ? icons->SprGoldIcon : nullptr, &panel->GoGoldBuyBtnDim},
          std::tuple{panel->GoDiamondBuyBtn.Get(), &panel->TxtDiamondPrice, icons ? icons->SprDiamondIcon : nullptr,
                     &panel->GoDiamondBuyBtnDim}}) {
        RectTransform* b = button->GetComponent<RectTransform>();
        *price = Label("Price", b, {30, 0}, {220, 80}, "", 38, Look::BuyText, TextAnchor::MiddleCenter, true);
        // The dim darkens the face and takes its touches; the currency's icon stays readable over it.
        RectTransform* cover = Rect("Dim", b, {0, 0}, {360, 96});
        Fill(cover, Look::Dim, true, true);
        cover->GetGameObject().AddComponent<engine::Button>();
        *dim = &cover->GetGameObject();
        IconImage("Icon", b, {-110, 0}, 56, icon);
    }
    panel->GoSelectBtn = &MakeButton("Select", root, {0, -500}, {360, 96}, Look::Owned, *panel,
                                     [panel] { panel->OnClickSelect(); }, "SELECT", Look::Title, 38)->GetGameObject();

    // The description panel flies between the skill button and its anchor above it.
    RectTransform* anchor = Rect("SkillPanelAnchor", root, {0, -380}, {10, 10});
    panel->GoSkillPanelTweenBackup = &anchor->GetGameObject();
    RectTransform* contents = Rect("SkillPanel", root, {0, -380}, {620, 300});
    Fill(contents, Look::Plate, true, true);
    panel->ImgSkillPanelIcon = IconImage("Icon", contents, {-240, 80}, 90);
    panel->TxtSkillPanelTitle = Label("Title", contents, {40, 90}, {440, 60}, "", 32, Look::BuyText, TextAnchor::MiddleLeft, true);
    panel->TxtSkillPanelContents =
        Label("Desc", contents, {0, -40}, {560, 170}, "", 24, Look::BuyText, TextAnchor::UpperLeft);
    MakeButton("Close", contents, {260, 110}, {60, 60}, Color(0.35f, 0.37f, 0.45f), *panel,
               [panel] { panel->OnContentsPanelControl(false); }, "X", Look::Title, 28);
    panel->GoSkillContentsPanel = &contents->GetGameObject();
    contents->GetGameObject().SetActive(false);

    // The copy's camera.
    GameObject* camObject = GameObject::Create("CharacterPreviewCamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetCullingMask(1u << engine::LayerMask::NameToLayer("UI"));
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.20f, 0.24f, 0.33f));
    cam->SetFieldOfView(30.0f);
    cam->SetDepth(5.0f);
    cam->SetEnabled(false);
    auto* fit = camObject->AddComponent<MenuPreviewCamera>();
    fit->Window = window;
    fit->Target = &unitParent->GetTransform();
    fit->Panel = &root->GetGameObject();
    return panel;
}

// The lobby's buttons and balances, top right.
void MakeLobbyBar(RectTransform* canvas, GameUIManager& hud) {
    RectTransform* bar = RectTransform::Create("LobbyBar", canvas);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetSizeDelta({0, 150});
    bar->SetAnchoredPosition({0, 0});
    const ResourceUITexBundle* icons = Icons();
    const auto counter = [&](const char* name, float x, std::shared_ptr<engine::Sprite> icon) {
        RectTransform* box = Rect(name, bar, {x, 40}, {190, 56});
        Fill(box, Color(0.06f, 0.07f, 0.1f, 0.85f));
        IconImage("Icon", box, {-76, 0}, 44, std::move(icon));
        engine::Text* text = Label("Value", box, {22, 0}, {140, 50}, "0", 30, Look::Title, TextAnchor::MiddleRight, true);
        auto* count = box->GetGameObject().AddComponent<VelmoraTweenNumberText>();
        count->TxtValue = text;
        return count;
    };
    VelmoraTweenNumberText* gold = counter("Gold", 30, icons ? icons->SprGoldIcon : nullptr);
    VelmoraTweenNumberText* diamond = counter("Diamond", 235, icons ? icons->SprDiamondIcon : nullptr);
    if (!hud.DctTxtGold) hud.DctTxtGold = gold;
    if (!hud.DctTxtDiamond) hud.DctTxtDiamond = diamond;
    GameUIManager* manager = &hud;
    MakeButton("Shop", bar, {130, -30}, {110, 56}, Look::Buy, hud, [manager] { manager->OnClickGoodShopControl(true); },
               "SHOP", Look::BuyText, 24);
    MakeButton("Agents", bar, {260, -30}, {110, 56}, Look::Button, hud, [manager] { manager->OnClickSelectCharacter(); },
               "AGENTS", Look::Title, 22);
}

} // namespace

namespace MenuScreens {

void Build(RectTransform& canvas, GameUIManager& hud) {
    // The stage map belongs to play's sub-stage information: hidden before the start door, under the
    // balances.
    RectTransform* inPlay = hud.GoSubStageInfo ? hud.GoSubStageInfo->GetComponent<RectTransform>() : nullptr;
    if (!inPlay && hud.GoInGameUI) inPlay = hud.GoInGameUI->GetComponent<RectTransform>();
    hud.InGameStageInfo = MakeStageMap(inPlay ? inPlay : &canvas);
    if (RectTransform* lost = hud.GoResFail ? hud.GoResFail->GetComponent<RectTransform>() : nullptr)
        hud.ResultStageInfo = MakeResultStageMap(lost);
    // The HUD's common bar holds the balances and its ready buttons the shop and the agents.
    if (!hud.GoCommonUI) MakeLobbyBar(&canvas, hud);
    hud.PnSupply = MakeSupplyPanel(&canvas);
    hud.PnCharacter = MakeCharacterPanel(&canvas);
    // The balances stay in sight over the character panel, which sells for them.
    if (hud.GoCommonUI) hud.GoCommonUI->GetTransform().SetAsLastSibling();
    hud.GoodsInfo = MakeShop(&canvas, hud);
    // The weapon choice opens with the character panel; it is drawn once the panel is gone.
    GameObject& supply = hud.PnSupply->GetGameObject();
    auto* cover = GameObject::Create("SupplyCover")->AddComponent<MenuCover>();
    cover->Cover = &hud.PnCharacter->GetGameObject();
    cover->Group = supply.AddComponent<engine::CanvasGroup>();
}

} // namespace MenuScreens
