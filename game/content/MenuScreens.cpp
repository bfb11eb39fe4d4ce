/*
 * Assembles the menus as trees of rects and wires them to the components that run them. A helper
 * makes the rects of one piece, adds its component, stores labels, icons, buttons and tweens in
 * that component's fields and returns it, so the caller can keep it in a list or on the hud. Build
 * runs the helpers and fills the hud's fields; clicks travel back through lambdas that call the
 * slot, the frame or the hud. Siblings are drawn in the order they are made, so the order of calls
 * is also the layering. Texts start blank or as placeholders for the components to fill.
 */
#include "game/content/MenuScreens.h"

#include "game/content/MenuCharacterScreen.h"
#include "game/content/MenuKit.h"
#include "game/content/UiKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MenuCover.h"
#include "game/stage/ObjectTemplate.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/GoodsSlotItem.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SubStageInfoItem.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <functional>
#include <memory>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

using namespace MenuKit;

// Supply ---------------------------------------------------------------------------------------------

SupplySlotItem* MakeSupplyCard(RectTransform* parent, int i, float y) {
    // Both frames of the supply panel step their cards by 180, so a height of 168 leaves 12 units
    // between neighbours; a taller card needs a wider step there.
    RectTransform* card = Rect("Card" + std::to_string(i), parent, {0, y}, {640, 168});
    auto* slot = card->GetGameObject().AddComponent<SupplySlotItem>();
    // The plate added next is 12 units smaller each way, so this image shows as a 6-unit rim round
    // it.
    slot->ImgSlotBG = Fill(card, Color::White());
    Box("Plate", card, {0, 0}, {628, 156}, Look::Plate);
    // The glow is 132 wide and the icon's back, drawn over it, 118, which leaves 7 units of glow
    // in sight on each side.
    slot->ImgDecoList = {Box("Glow", card, {-214, 0}, {132, 132}, Look::Buy)};
    Box("IconBack", card, {-214, 0}, {118, 118}, Color(0.16f, 0.17f, 0.22f));
    slot->ImgIcon = IconImage("Icon", card, {-214, 0}, 104);
    slot->TxtTitle = Label("Title", card, {10, 38}, {300, 44}, "", 30, Look::BuyText, TextAnchor::MiddleLeft, true);
    slot->TxtDesc = Label("Desc", card, {10, -22}, {300, 76}, "", 18, Look::BuyText, TextAnchor::UpperLeft);
    // A bare rect holds the button and its dim, so the one scale tween on it shrinks both
    // together.
    RectTransform* buy = Rect("BuyButton", card, {238, 0}, {138, 78});
    // The lambda holds the slot as a raw pointer, so the button must not be clicked after the slot
    // is gone.
    engine::Button* buyButton = MakeButton("Button", buy, {0, 0}, {138, 78}, Look::Buy, *slot, [slot] { slot->OnClickBuy(); });
    RectTransform* buyRect = buyButton->GetGameObject().GetComponent<RectTransform>();
    // Price and coin are children of the button itself, so they shrink with it and stay under the
    // dim.
    slot->TxtPrice = Label("Price", buyRect, {14, 0}, {100, 60}, "", 26, Look::BuyText, TextAnchor::MiddleCenter, true);
    slot->ImgPriceIcon = IconImage("PriceIcon", buyRect, {-44, 0}, 38);
    slot->DctScaleBuyBtn = ScaleTween(buy->GetGameObject(), Vector3::One(), Vector3::Zero(), 0.18f, engine::Ease::InBack);
    // The dim lies over the buy button and takes its touches.
    RectTransform* dim = Rect("Dim", buy, {0, 0}, {138, 78});
    Fill(dim, Look::Dim, true, true);
    // The dim has a button of its own, so a press on a dimmed card ends in OnClickDim and not in
    // OnClickBuy.
    dim->GetGameObject().AddComponent<engine::Button>()->OnClick.AddListener(*slot, [slot] { slot->OnClickDim(); });
    slot->GoBuyBtnDim = &dim->GetGameObject();
    // The mark has the buy button's place and size, so it can grow where the button has shrunk
    // away.
    RectTransform* done = Rect("Complete", card, {238, 0}, {138, 78});
    Fill(done, Look::Owned);
    // A heal is used up at once, so the mark says it was bought rather than that it is owned.
    Label("Label", done, {0, 0}, {138, 78}, "BOUGHT", 24, Look::Title, TextAnchor::MiddleCenter, true);
    // Zero is also the value DctScaleComplete starts from. The object stays active, and only its
    // scale hides it until that tween plays.
    done->GetTransform().SetLocalScale(Vector3::Zero());
    slot->DctScaleComplete =
        ScaleTween(done->GetGameObject(), Vector3::Zero(), Vector3::One(), 0.25f, engine::Ease::OutBack);
    slot->DctScaleSlot = ScaleTween(card->GetGameObject(), Vector3::Zero(), Vector3::One(), 0.6f, engine::Ease::OutBack);
    // The card is hidden by its active flag, not by its scale: to bring it in, the object has to
    // be switched on as well as DctScaleSlot played.
    card->GetGameObject().SetActive(false);
    return slot;
}

SupplyPanel* MakeSupplyPanel(RectTransform* canvas) {
    RectTransform* root = FullScreen("PnSupply", canvas);
    Fill(root, Look::Shade, false, true);
    auto* panel = root->GetGameObject().AddComponent<SupplyPanel>();
    // The closing tween scales the root, so the shade and both frames shrink as one.
    panel->DctScaleClose = ScaleTween(root->GetGameObject(), Vector3::One(), Vector3::Zero(), 0.25f, engine::Ease::InBack);

    // Both frames fill the same screen and neither is switched off here, so the choice of which
    // one shows is left to the panel.
    RectTransform* weaponFrame = FullScreen("FrameWeapon", root);
    auto* weapons = weaponFrame->GetGameObject().AddComponent<SupplyWeaponFrame>();
    Box("Window", weaponFrame, {0, -20}, {680, 1060}, Look::Window);
    Label("Title", weaponFrame, {0, 460}, {640, 70}, "CHOOSE YOUR WEAPON", 40, Look::Title, TextAnchor::MiddleCenter, true);
    // The five centres are 340, 160, -20, -200 and -380. The last card ends at -464, inside the
    // window, whose lower edge is at -550.
    for (int i = 0; i < 5; ++i) weapons->SlotList.emplace_back(MakeSupplyCard(weaponFrame, i, 340 - 180.0f * i));
    panel->FrameWeapon = weapons;

    RectTransform* equipFrame = FullScreen("FrameEquip", root);
    auto* equip = equipFrame->GetGameObject().AddComponent<SupplyEquipFrame>();
    Box("Window", equipFrame, {0, 0}, {680, 900}, Look::Window);
    Label("Title", equipFrame, {0, 380}, {640, 70}, "SUPPLY STOP", 40, Look::Title, TextAnchor::MiddleCenter, true);
    // The three centres are 250, 70 and -110. The third card ends at -194, clear of the bottom
    // frame, which starts at -220; a fourth would run into it.
    for (int i = 0; i < 3; ++i) equip->SlotList.emplace_back(MakeSupplyCard(equipFrame, i, 250 - 180.0f * i));
    // Groups the ad row and the continue button: switching GoBottomFrame hides both, while
    // GoAdsEarnBtns hides the ad row alone.
    RectTransform* bottom = Rect("Bottom", equipFrame, {0, -320}, {640, 200});
    equip->GoBottomFrame = &bottom->GetGameObject();
    RectTransform* adButtons = Rect("AdsEarnButtons", bottom, {0, 50}, {640, 90});
    equip->GoAdsEarnBtns = &adButtons->GetGameObject();
    engine::Button* adButton = MakeButton("AdsButton", adButtons, {0, 0}, {420, 84}, Look::Ad, *equip,
                                          [equip] { equip->OnClickAdsForFreeGold(); });
    RectTransform* adRect = adButton->GetGameObject().GetComponent<RectTransform>();
    // The icon bundle can be null; the ad button then works without pictures.
    if (const ResourceUITexBundle* icons = Icons()) {
        IconImage("AdIcon", adRect, {-160, 0}, 56, icons->SprAdvertisementIcon);
        IconImage("GoldIcon", adRect, {-90, 0}, 48, icons->SprGoldIcon);
    }
    equip->TxtAdsReward = Label("Reward", adRect, {60, 0}, {220, 70}, "+0", 34, Look::Title, TextAnchor::MiddleCenter, true);
    MakeButton("Continue", bottom, {0, -50}, {420, 84}, Look::Button, *equip, [equip] { equip->OnClickContinue(); },
               "CONTINUE", Look::Title, 32);
    panel->FrameEquip = equip;
    // Switching the panel on again does not reveal the cards, as each of them has been switched
    // off on its own.
    root->GetGameObject().SetActive(false);
    return panel;
}

// Shop -----------------------------------------------------------------------------------------------

GoodsSlotItem* MakeShopSlot(RectTransform* parent, GoodsShopFrame* shop, int i, Vector2 at) {
    RectTransform* rt = Rect("Slot" + std::to_string(i), parent, at, {300, 300});
    auto* slot = rt->GetGameObject().AddComponent<GoodsSlotItem>();
    // Slot and shop refer to each other: the shop lists the slot, and the slot keeps the shop it
    // belongs to.
    slot->GoodsShopCtrl = shop;
    Fill(rt, Look::Plate);
    slot->ImgsDecoImage = {Box("Glow", rt, {0, 50}, {150, 150}, Look::Buy)};
    Box("IconBack", rt, {0, 50}, {134, 134}, Color(0.16f, 0.17f, 0.22f));
    slot->ImgItemIcon = IconImage("Icon", rt, {0, 50}, 110);
    slot->TxtItemDescription = Label("Amount", rt, {0, -46}, {280, 46}, "", 32, Look::BuyText, TextAnchor::MiddleCenter, true);
    // Builds one way of paying. The three buttons share one spot and start switched off, so the
    // slot has to switch on the one that fits its goods. The price handle comes in by reference,
    // which lets each call fill a different field of the slot, and the button's object is returned
    // for the slot to switch.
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
    // Without the icon bundle a null sprite goes in, and buyButton leaves the picture out and
    // shows the price alone.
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
    // Done before anything is added, so the whole shop is built under an inactive root; the supply
    // panel and the stage map in play switch off as their last step.
    root->GetGameObject().SetActive(false);
    Fill(root, Look::Shade, false, true);
    auto* shop = root->GetGameObject().AddComponent<GoodsShopFrame>();
    Box("Window", root, {0, -10}, {680, 1060}, Look::Window);
    Label("Title", root, {0, 460}, {600, 70}, "SHOP", 44, Look::Title, TextAnchor::MiddleCenter, true);
    // Five slots: the table's sixth row is an in-app purchase, which no button of a slot sells.
    constexpr int Slots = 5;
    for (int i = 0; i < Slots; ++i) {
        // With an odd number of slots the last one has no neighbour and is centred; with an even
        // number this is never true and the rows stay in pairs.
        const bool alone = i == Slots - 1 && Slots % 2 == 1;
        const float x = alone ? 0.0f : (i % 2 == 0 ? -160.0f : 160.0f);
        // The integer division turns the index into a row: slots 0 and 1 lie at 270, slots 2 and 3
        // at -50, and slot 4 alone at -370. Rows and columns both step by 320, which leaves 20
        // units between slots.
        shop->GoodsItems.emplace_back(MakeShopSlot(root, shop, i, {x, 270.0f - 320.0f * (i / 2)}));
    }
    // The lambda needs a pointer: capturing the reference by value would copy the manager, and
    // capturing it by reference would tie the button to this function's parameter.
    GameUIManager* manager = &hud;
    MakeButton("Close", root, {290, 460}, {72, 72}, Color(0.85f, 0.25f, 0.25f), hud,
               [manager] { manager->OnClickGoodShopControl(false); }, "X", Look::Title, 34);
    return shop;
}

// Stage map ------------------------------------------------------------------------------------------

// One cell of the stage map's strip.
constexpr Vector2 StageCell{96, 40};

// Builds one cell with three faces of the same size stacked on each other: battle, floor and
// supply. The row component holds the objects, image and tween it needs to change between them.
// The defaults fit the map in play; the result popup passes its own cell and font size.
SubStageInfoItem* MakeStageRow(engine::Transform* parent, int n, Vector2 cell = StageCell,
                               int fontSize = 18) {
    RectTransform* rt = RectTransform::Create("Row" + std::to_string(n));
    // The parent comes as a plain Transform, the type a template's factory is given, so the row is
    // attached after it has been created.
    rt->GetTransform().SetParent(parent, false);
    rt->SetSizeDelta(cell);
    auto* row = rt->GetGameObject().AddComponent<SubStageInfoItem>();
    RectTransform* floor = Rect("Floor", rt, {0, 0}, cell);
    row->GoFloor = &floor->GetGameObject();
    Label("Word", floor, {0, 0}, cell, "FLOOR", fontSize, Color(0.1f, 0.1f, 0.14f), TextAnchor::MiddleCenter,
          true);
    RectTransform* battle = Rect("Battle", rt, {0, 0}, cell);
    Fill(battle, Color::White());
    // The battle face is made after the floor but moved to the front of the list, so its white
    // fill is drawn behind the word FLOOR. Without this the fill would cover the word.
    battle->GetTransform().SetAsFirstSibling();
    auto* colour = battle->GetGameObject().AddComponent<VelmoraTweenColor>();
    colour->Duration = 0.5f;
    colour->Loop = 1;
    row->DctColorBattle = colour;
    // Made last, so while it is active it covers the other two faces.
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
    // Anchor and pivot are both the top left corner, so the position below is that corner's
    // offset: 10 to the right and 10 down.
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    root->SetSizeDelta({220, 56});
    root->SetAnchoredPosition({10, -10});
    auto* frame = root->GetGameObject().AddComponent<StageInfoFrame>();
    // A point without size, 4 units under the root's bottom left corner, from which the strip
    // hangs.
    RectTransform* window = UiKit::Rect("Rows", root, {0, 0}, {0, -4}, {0, 0});
    window->SetPivot({0, 1});
    RectTransform* grid = RectTransform::Create("Grid", window);
    grid->SetAnchors({0, 1}, {0, 1});
    grid->SetPivot({0, 1});
    // Room for five cells and the four gaps between them: 5 * 96 + 4 * 6 = 504.
    grid->SetSizeDelta({5 * StageCell.x + 4 * 6, 0});
    auto* layout = grid->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    layout->CellSize = StageCell;
    layout->Spacing = {6, 6};
    layout->Padding.top = 2;
    layout->Padding.bottom = 2;
    // One fixed row makes the strip grow sideways with its cells; the width set above does not
    // wrap it.
    layout->ConstraintMode = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->ConstraintCount = 1;
    frame->RectTrfGridGroup = grid;
    // The tween sits on the grid and not on the root, so the strip moves while the head stays in
    // place.
    auto* move = grid->GetGameObject().AddComponent<VelmoraTweenPosition>();
    move->Loop = 1;
    frame->DctPositionFrame = move;
    frame->ScrollTime = 0.5f;
    frame->SubItemList.emplace_back(MakeStageRow(&grid->GetTransform(), 0));
    // The lambda captures nothing, so the template can make rows long after this function has
    // returned. They are all named Row1 and cannot be told apart by name.
    frame->RowTemplate = ObjectTemplate("SubStageRow", [](engine::Transform* parent) {
        return &MakeStageRow(parent, 1)->GetGameObject();
    });
    // Solid, so a strip passing behind it never shows through.
    RectTransform* head = Rect("Head", root, {0, 0}, {220, 56});
    // The head is made after the strip's window and is therefore drawn over it; made earlier, it
    // would lie behind the passing cells.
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
    // Centred 335 from the left edge and 450 wide, the grid runs from 110 to 560, the popup's
    // right edge. Five cells take 5 * 84 + 4 * 6 = 444 of it, so a sixth would stick out.
    RectTransform* grid = UiKit::Rect("Grid", root, {0.0f, 0.5f}, {335, 0}, {450, 64});
    auto* layout = grid->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    layout->CellSize = ResultRowCell;
    layout->Spacing = {6, 0};
    layout->ChildAlignment = TextAnchor::MiddleLeft;
    layout->ConstraintMode = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->ConstraintCount = 1;
    frame->RectTrfGridGroup = grid;
    frame->SubItemList.emplace_back(MakeStageRow(&grid->GetTransform(), 0, ResultRowCell, ResultRowFontSize));
    // Cell and font size have to be the same as for the first row above, or added rows would look
    // different from it.
    frame->RowTemplate = ObjectTemplate("ResultSubStageRow", [](engine::Transform* rowParent) {
        return &MakeStageRow(rowParent, 1, ResultRowCell, ResultRowFontSize)->GetGameObject();
    });
    // DctPositionFrame and ImgScrollBtn stay unset, as there is no arrow here; code of the frame
    // that uses them has to allow for that.
    return frame;
}

// The lobby's buttons and balances, top right.
void MakeLobbyBar(RectTransform* canvas, GameUIManager& hud) {
    RectTransform* bar = RectTransform::Create("LobbyBar", canvas);
    // The anchors span the parent's width, so a width of 0 below means exactly as wide as the
    // parent, and 150 is the real height.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetSizeDelta({0, 150});
    bar->SetAnchoredPosition({0, 0});
    const ResourceUITexBundle* icons = Icons();
    // Makes one balance box and returns the number tween that drives its text, so the hud can
    // change the figure through the tween.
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
    // A counter the hud already holds is kept; the new one is taken only for an empty field.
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

// Call it once for a hud, after GoSubStageInfo, GoInGameUI, GoResFail and GoCommonUI have been
// set, since they decide where things go. A second call would build another set of menus and point
// the hud at it.
void Build(RectTransform& canvas, GameUIManager& hud) {
    // The stage map belongs to play's sub-stage information: hidden before the start door, under the
    // balances.
    RectTransform* inPlay = hud.GoSubStageInfo ? hud.GoSubStageInfo->GetComponent<RectTransform>() : nullptr;
    // The stage map's parent falls back from the sub-stage information to the in-game display, and
    // from there to the canvas itself.
    if (!inPlay && hud.GoInGameUI) inPlay = hud.GoInGameUI->GetComponent<RectTransform>();
    hud.InGameStageInfo = MakeStageMap(inPlay ? inPlay : &canvas);
    // Without a failure group no result map is built and ResultStageInfo is left as it was.
    if (RectTransform* lost = hud.GoResFail ? hud.GoResFail->GetComponent<RectTransform>() : nullptr)
        hud.ResultStageInfo = MakeResultStageMap(lost);
    // The HUD's common bar holds the balances and its ready buttons the shop and the agents.
    if (!hud.GoCommonUI) MakeLobbyBar(&canvas, hud);
    // The supply panel comes before the character panel, so the latter is drawn over it when both
    // are open.
    hud.PnSupply = MakeSupplyPanel(&canvas);
    hud.PnCharacter = MakeCharacterPanel(&canvas);
    // The balances stay in sight over the character panel, which sells for them.
    if (hud.GoCommonUI) hud.GoCommonUI->GetTransform().SetAsLastSibling();
    // The shop is made after the common bar was raised, so it lies above the bar and the panels;
    // building it earlier would put the bar on top of it.
    hud.GoodsInfo = MakeShop(&canvas, hud);
    // The weapon choice opens with the character panel; it is drawn once the panel is gone.
    GameObject& supply = hud.PnSupply->GetGameObject();
    // The cover has an object of its own, because the supply panel it watches over is built
    // inactive.
    auto* cover = GameObject::Create("SupplyCover")->AddComponent<MenuCover>();
    cover->Cover = &hud.PnCharacter->GetGameObject();
    cover->Group = supply.AddComponent<engine::CanvasGroup>();
}

} // namespace MenuScreens
