// The character panel: the agent's preview, stat bars, skills and the buy and pick buttons.
#include "game/content/MenuCharacterScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/content/MenuKit.h"
#include "game/content/MenuPreviewCamera.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/CharaterRotateCtrl.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <string>
#include <tuple>

using namespace MenuKit;

namespace {

// Builds one row of word, dark backing and coloured fill, and returns the fill for the panel to
// drive. The word ends at x = -230 + 60 = -170, exactly where the backing starts (40 - 210). The
// fill is 6 units smaller than the backing both ways, which leaves a 3 unit rim all round.
SlicedFilledImage* MakeStatBar(RectTransform* parent, const char* name, const char* word, float y,
                               Color color) {
    Label(std::string(name) + "Word", parent, {-230, y}, {120, 40}, word, 24, Look::Muted,
          TextAnchor::MiddleLeft, true);
    Box(std::string(name) + "Back", parent, {40, y}, {420, 28}, Color(0.05f, 0.05f, 0.08f), false);
    auto* bar = Rect(name, parent, {40, y}, {414, 22})->GetGameObject().AddComponent<SlicedFilledImage>();
    bar->SetSprite(engine::SpriteShapes::Square());
    bar->SetColor(color);
    bar->RaycastTarget = false;
    return bar;
}

} // namespace

namespace MenuScreens {

// Builds the whole panel under the canvas, stores the parts that change in the CharacterPanel's
// fields, and wires each button to one of its methods. Creation order matters, because later
// siblings are drawn over earlier ones.
CharacterPanel* MakeCharacterPanel(RectTransform* canvas) {
    RectTransform* root = FullScreen("PnCharacter", canvas);
    // The panel starts closed, and MenuPreviewCamera keeps its camera off for as long as this root
    // is inactive.
    root->GetGameObject().SetActive(false);
    auto* panel = root->GetGameObject().AddComponent<CharacterPanel>();
    // The window in the middle is left open: the preview camera draws the copy there.
    // The top band is left to the balances' bar, drawn over the panel.
    constexpr float WinTop = 400, WinBottom = -160, WinHalf = 320;
    // The four boxes frame the window on a 720 by 1280 layout centred on zero. Top is centred at
    // 520 and 240 high, so it covers 400 to 640; Bottom is centred at -400 and 480 high, covering
    // -640 to -160. Each side box is 40 wide, from 320 to 360, and 560 high. They all take
    // touches, so presses on the frame don't reach the screen below.
    Box("Top", root, {0, (640 + WinTop) / 2}, {720, 640 - WinTop}, Look::Solid, false, true);
    Box("Bottom", root, {0, (-640 + WinBottom) / 2}, {720, 640 + WinBottom}, Look::Solid, false, true);
    Box("Left", root, {-(360 + WinHalf) / 2, (WinTop + WinBottom) / 2}, {360 - WinHalf, WinTop - WinBottom},
        Look::Solid, false, true);
    Box("Right", root, {(360 + WinHalf) / 2, (WinTop + WinBottom) / 2}, {360 - WinHalf, WinTop - WinBottom},
        Look::Solid, false, true);
    RectTransform* window =
        Rect("Window", root, {0, (WinTop + WinBottom) / 2}, {2 * WinHalf, WinTop - WinBottom});
    // Fully transparent, so the window gets a surface for the rotate control without hiding the
    // preview.
    auto* rotateArea = window->GetGameObject().AddComponent<engine::Image>();
    rotateArea->SetColor(Color(0, 0, 0, 0));
    panel->RotateCtrl = window->GetGameObject().AddComponent<CharaterRotateCtrl>();
    panel->RotateCtrl->Sensivility = 0.5f;
    // The window is 560 high, so this gives y = -280 + 40 = -240 from its centre: the copy stands
    // 40 units above the lower edge.
    RectTransform* unitParent = Rect("UnitParent", window, {0, -(WinTop - WinBottom) / 2 + 40}, {10, 10});
    // Multiplied by the copy's own PreviewScale this comes to 1.7, the ReferenceScale that
    // MenuPreviewCamera frames for. Change the two together, or the camera's distance no longer
    // suits the copy.
    const float s = 1.7f / CharacterPanel::PreviewScale;
    unitParent->GetTransform().SetLocalScale({s, s, s});
    panel->TransUnitParent = &unitParent->GetTransform();

    Label("Heading", root, {0, 490}, {600, 60}, "AGENTS", 38, Look::Title, TextAnchor::MiddleCenter, true);
    panel->TxtName =
        Label("Name", root, {0, 435}, {600, 56}, "", 36, Look::Buy, TextAnchor::MiddleCenter, true);
    MakeButton(
        "Exit", root, {-290, 490}, {110, 60}, Color(0.35f, 0.37f, 0.45f), *panel,
        [panel] { panel->OnClickExit(); }, "BACK", Look::Title, 24);
    panel->GoPrevBtn = &MakeButton(
                            "Prev", root, {-300, 120}, {64, 120}, Look::Button, *panel,
                            [panel] { panel->OnClickPrev(); }, "<", Look::Title, 44)
                            ->GetGameObject();
    panel->GoNextBtn = &MakeButton(
                            "Next", root, {300, 120}, {64, 120}, Look::Button, *panel,
                            [panel] { panel->OnClickNext(); }, ">", Look::Title, 44)
                            ->GetGameObject();

    panel->BarHp = MakeStatBar(root, "BarHp", "HP", -210, Color(0.3f, 0.9f, 0.45f));
    panel->BarDef = MakeStatBar(root, "BarDef", "DEF", -260, Color(0.35f, 0.6f, 1.0f));

    const ResourceUITexBundle* icons = Icons();
    engine::Button* skill = MakeButton("SkillButton", root, {-250, -350}, {96, 96}, Color(0.2f, 0.22f, 0.3f),
                                       *panel, [panel] { panel->OnContentsPanelControl(true); });
    panel->GoSkillBtn = &skill->GetGameObject();
    panel->ImgSkillIcon = IconImage("Icon", skill->GetGameObject().GetComponent<RectTransform>(), {0, 0}, 84);
    panel->TxtSkillTitle =
        Label("SkillTitle", root, {40, -350}, {420, 60}, "", 30, Look::Title, TextAnchor::MiddleLeft, true);

    // The gold, diamond and select buttons share one place and size, so they are meant to be shown
    // one at a time; the panel gets a handle to each for that.
    panel->GoGoldBuyBtn = &MakeButton("GoldBuy", root, {0, -500}, {360, 96}, Look::Buy, *panel, [panel] {
                               panel->OnClickBuyGold();
                           })->GetGameObject();
    panel->GoDiamondBuyBtn =
        &MakeButton("DiamondBuy", root, {0, -500}, {360, 96}, Look::Diamond, *panel, [panel] {
             panel->OnClickBuyDiamond();
         })->GetGameObject();
    // Both buy buttons get the same contents. Each tuple pairs a button with the addresses of the
    // panel fields to fill, and without a resource manager the icon sprite is simply null.
    for (auto [button, price, icon, dim] :
         {std::tuple{panel->GoGoldBuyBtn.Get(), &panel->TxtGoldPrice, icons ? icons->SprGoldIcon : nullptr,
                     &panel->GoGoldBuyBtnDim},
          std::tuple{panel->GoDiamondBuyBtn.Get(), &panel->TxtDiamondPrice,
                     icons ? icons->SprDiamondIcon : nullptr, &panel->GoDiamondBuyBtnDim}}) {
        RectTransform* b = button->GetComponent<RectTransform>();
        *price = Label("Price", b, {30, 0}, {220, 80}, "", 38, Look::BuyText, TextAnchor::MiddleCenter, true);
        // The dim darkens the face and takes its touches; the currency's icon stays readable over it.
        RectTransform* cover = Rect("Dim", b, {0, 0}, {360, 96});
        Fill(cover, Look::Dim, true, true);
        // The cover has a Button of its own with no listener, so pressing a dimmed button buys
        // nothing.
        cover->GetGameObject().AddComponent<engine::Button>();
        *dim = &cover->GetGameObject();
        // Created after the cover, hence drawn above it, while the price created earlier is
        // darkened. The icon spans x -138 to -82 and the price starts at -80, so they don't
        // overlap.
        IconImage("Icon", b, {-110, 0}, 56, icon);
    }
    panel->GoSelectBtn = &MakeButton(
                              "Select", root, {0, -500}, {360, 96}, Look::Owned, *panel,
                              [panel] { panel->OnClickSelect(); }, "SELECT", Look::Title, 38)
                              ->GetGameObject();

    // The description panel flies between the skill button and its anchor above it.
    RectTransform* anchor = Rect("SkillPanelAnchor", root, {0, -380}, {10, 10});
    // The anchor has the same position as the panel built next, which keeps the resting place
    // available while the panel itself is moved.
    panel->GoSkillPanelTweenBackup = &anchor->GetGameObject();
    RectTransform* contents = Rect("SkillPanel", root, {0, -380}, {620, 300});
    // Takes touches, because the open panel reaches from y -530 to -230 and overlaps the buttons
    // at the bottom.
    Fill(contents, Look::Plate, true, true);
    panel->ImgSkillPanelIcon = IconImage("Icon", contents, {-240, 80}, 90);
    panel->TxtSkillPanelTitle =
        Label("Title", contents, {40, 90}, {440, 60}, "", 32, Look::BuyText, TextAnchor::MiddleLeft, true);
    panel->TxtSkillPanelContents =
        Label("Desc", contents, {0, -40}, {560, 170}, "", 24, Look::BuyText, TextAnchor::UpperLeft);
    MakeButton(
        "Close", contents, {260, 110}, {60, 60}, Color(0.35f, 0.37f, 0.45f), *panel,
        [panel] { panel->OnContentsPanelControl(false); }, "X", Look::Title, 28);
    panel->GoSkillContentsPanel = &contents->GetGameObject();
    contents->GetGameObject().SetActive(false);

    // The copy's camera.
    GameObject* camObject = GameObject::Create("CharacterPreviewCamera");
    // The camera object is created outside the panel's root. Were it a child, it would go inactive
    // with the panel, and MenuPreviewCamera could not run to switch the camera by the panel's
    // state.
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetCullingMask(1u << engine::LayerMask::NameToLayer("UI"));
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.20f, 0.24f, 0.33f));
    cam->SetFieldOfView(30.0f);
    cam->SetDepth(5.0f);
    // Off from the start; MenuPreviewCamera enables it once the panel is shown and the window and
    // target exist.
    cam->SetEnabled(false);
    auto* fit = camObject->AddComponent<MenuPreviewCamera>();
    fit->Window = window;
    fit->Target = &unitParent->GetTransform();
    fit->Panel = &root->GetGameObject();
    return panel;
}

} // namespace MenuScreens
