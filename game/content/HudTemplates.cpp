/*
 * Builds the HUD's object tree in code and leaves handles to its moving parts in the
 * GameUIManager, which shows, fills and animates them later. Small helpers for images, boxes,
 * labels, buttons, popups and fades are combined by one function per display. Play displays hang
 * under the in-game root; popups, fly-ins and blockers hang directly on the canvas, where sibling
 * order decides what lies on top and takes touches. Buttons hold no logic and forward to manager
 * methods. Build runs once, and RaiseOverlays has to follow after the menus have been added to the
 * same canvas.
 */
#include "game/content/HudTemplates.h"

#include "game/content/UiKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "game/content/IconArt.h"
#include "game/stage/ResourceUITexBundle.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/UIPopupTimeScaler.h"
#include "game/ui/widgets/SlicedFilledImage.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color PanelColor(0.11f, 0.13f, 0.18f, 0.94f);
const Color PanelEdge(0.32f, 0.38f, 0.5f, 1.0f);
const Color DimColor(0.0f, 0.0f, 0.0f, 0.6f);
const Color TextColor(0.94f, 0.95f, 0.98f);
const Color GoldColor(1.0f, 0.8f, 0.2f);
const Color DiamondColor(0.45f, 0.85f, 1.0f);
const Color ButtonBlue(0.2f, 0.5f, 0.9f);
const Color ButtonGrey(0.35f, 0.38f, 0.45f);
const Color ButtonRed(0.85f, 0.3f, 0.25f);

using UiKit::Rect;
using UiKit::Stretched;

// Without a sprite the image is a plain square. Touches pass through by default, so decoration
// doesn't keep them from the joystick area or a button behind it; buttons and dims ask for them
// explicitly.
engine::Image* Paint(RectTransform* rt, Color color, std::shared_ptr<engine::Sprite> sprite = nullptr,
                     bool catchesTouches = false) {
    auto* image = rt->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(sprite ? std::move(sprite) : engine::SpriteShapes::Square());
    image->SetColor(color);
    image->RaycastTarget = catchesTouches;
    return image;
}

std::shared_ptr<engine::Sprite> Rounded(Vector2 size, int radius) {
    return engine::SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius);
}

// A rounded box with a lighter edge: the frame of every panel and pill.
RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   Color fill = PanelColor, int radius = 18) {
    // The edge is the box's root and is what the caller gets. The fill is its first child, so
    // whatever the caller adds afterwards is drawn over it.
    RectTransform* edge = Rect(name, parent, anchor, at, size);
    Paint(edge, PanelEdge, Rounded(size, radius));
    RectTransform* inner = Stretched("Fill", edge);
    // Three units of the edge colour stay visible on each side.
    inner->SetSizeDelta({-6, -6});
    // The fill's sprite is made for the reduced size, with a slightly smaller radius so its
    // corners follow the outer ones.
    Paint(inner, fill, Rounded(size - Vector2(6, 6), radius - 2));
    return edge;
}

engine::Text* Label(const char* name, RectTransform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                    const std::string& text, int fontSize, Color color = TextColor, bool bold = true,
                    TextAnchor align = TextAnchor::MiddleCenter) {
    return UiKit::AddText(*Rect(name, parent, anchor, at, size), text, fontSize, color, align, bold);
}

engine::Image* Icon(const char* name, RectTransform* parent, Vector2 anchor, Vector2 at, float size,
                    std::shared_ptr<engine::Sprite> sprite) {
    // A null sprite gives a white square that stands until another sprite is set, as for the boss
    // icon and the settings toggles.
    return Paint(Rect(name, parent, anchor, at, {size, size}), Color::White(), std::move(sprite));
}

// A press-and-release button with a caption; the handler runs on the manager.
RectTransform* MakeButton(const char* name, RectTransform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                          Color color, const std::string& caption, GameUIManager& hud,
                          std::function<void(GameUIManager&)> onClick) {
    RectTransform* rt = Rect(name, parent, anchor, at, size);
    engine::Image* face = Paint(rt, color, Rounded(size, 16), true);
    auto* button = rt->GetGameObject().AddComponent<engine::Button>();
    button->TargetGraphic = face;
    // A handle rather than the bare reference, so a click that comes after the manager is gone
    // does nothing.
    const engine::Handle<GameUIManager> target(&hud);
    button->OnClick.AddListener(hud, [target, onClick = std::move(onClick)] {
        if (GameUIManager* ui = target.Get()) onClick(*ui);
    });
    // The font follows the button's height: 90 gives 37, cut down from 37.8. With an empty caption
    // no label is made, and the caller adds its own.
    if (!caption.empty())
        Label("Caption", rt, {0.5f, 0.5f}, {0, 0}, size, caption, static_cast<int>(size.y * 0.42f));
    return rt;
}

// A popup root: a dim over the whole screen that takes every touch, and a centred panel. Hidden.
RectTransform* MakePopup(const char* name, RectTransform* canvas, Vector2 panelSize, const char* title,
                         bool pausesPlay, RectTransform** panelOut) {
    RectTransform* root = Stretched(name, canvas);
    // Switched off before anything is added, so the components on it don't wake during the build.
    // This matters for the time scaler below, which must not act until the popup is opened.
    root->GetGameObject().SetActive(false);
    // Covers the screen and takes touches, so nothing behind an open popup can be pressed.
    Paint(root, DimColor, nullptr, true);
    RectTransform* panel = Box("Panel", root, {0.5f, 0.5f}, {0, 40}, panelSize);
    // A null title leaves the top of the panel free for callers that place their own.
    if (title) Label("Title", panel, {0.5f, 1.0f}, {0, -56}, {panelSize.x - 40, 64}, title, 40);
    // Sits on the root, so it goes on and off together with the popup.
    if (pausesPlay) root->GetGameObject().AddComponent<UIPopupTimeScaler>();
    *panelOut = panel;
    return root;
}

// The fade ends at delay plus duration after its start: the streak banner's 1.0 and 0.5 make 1.5.
VelmoraTweenColor* Fade(GameObject& on, Color from, Color to, float duration, float delay = 0.0f) {
    auto* fade = on.AddComponent<VelmoraTweenColor>();
    fade->StartColor = from;
    fade->EndColor = to;
    fade->Duration = duration;
    fade->Delay = delay;
    fade->Loop = 1;
    fade->EaseType = engine::Ease::InQuad;
    return fade;
}

// A balance of the common bar: a pill with the currency's icon and its counting number.
VelmoraTweenNumberText* MakeBalance(const char* name, RectTransform* bar, float x, Color color,
                                    std::shared_ptr<engine::Sprite> icon) {
    RectTransform* pill = Box(name, bar, {0.0f, 0.5f}, {x, 0}, {160, 56}, PanelColor, 26);
    Icon("Icon", pill, {0.0f, 0.5f}, {28, 0}, 46, std::move(icon));
    // The label spans 54 to 150 inside the pill and the icon 5 to 51, so a right-aligned number
    // grows towards the icon without touching it until the label's width is used up.
    engine::Text* value = Label("Value", pill, {0.0f, 0.5f}, {102, 0}, {96, 48}, "0", 30, color, true,
                                TextAnchor::MiddleRight);
    // The counter sits on the pill and writes into the label. The currency hooks of game data
    // reach it through the manager's two handles.
    auto* counter = pill->GetGameObject().AddComponent<VelmoraTweenNumberText>();
    counter->TxtValue = value;
    return counter;
}

// The top bar: gold and diamonds with their counting numbers, and the settings button.
void MakeCommonBar(GameUIManager& hud, RectTransform& canvas, const ResourceUITexBundle& icons) {
    RectTransform* root = Stretched("CommonUI", &canvas);
    RectTransform* bar = Rect("TopBar", root, {0.5f, 1.0f}, {0, -50}, {720, 100});
    Paint(bar, Color(0.04f, 0.05f, 0.08f, 0.55f));
    // The pills are 160 wide, so gold covers 12 to 172 and diamonds 184 to 344, with a gap of 12
    // between them.
    hud.DctTxtGold = MakeBalance("Gold", bar, 92, GoldColor, icons.SprGoldIcon);
    hud.DctTxtDiamond = MakeBalance("Diamond", bar, 264, DiamondColor, icons.SprDiamondIcon);
    RectTransform* settings = MakeButton("SettingButton", bar, {1.0f, 0.5f}, {-60, 0}, {76, 76}, ButtonGrey,
                                         "", hud, [](GameUIManager& ui) { ui.OnClickSetting(); });
    // The gear is a label of its own because a caption would be sized from the button's height,
    // which gives 31 instead of 50.
    Label("Gear", settings, {0.5f, 0.5f}, {0, 2}, {76, 76}, "\u2699", 50);
    hud.GoCommonUI = &root->GetGameObject();
}

// The enemies left, and the complete mark over it once none is.
void MakeEnemyCounter(GameUIManager& hud, RectTransform& inGame) {
    // Anchored to the top right corner: half the width of 190 plus 10 gives the offset of 105, so
    // a margin of 10 remains.
    RectTransform* pill = Box("EnemyCount", &inGame, {1.0f, 1.0f}, {-105, -45}, {190, 70}, PanelColor, 30);
    Paint(Rect("Enemy", pill, {0.0f, 0.5f}, {40, 0}, {44, 44}), Color(0.9f, 0.28f, 0.22f),
          engine::SpriteShapes::Circle(64));
    Label("Eyes", pill, {0.0f, 0.5f}, {40, 2}, {44, 44}, "\u2022 \u2022", 16, Color(1, 1, 1));
    auto* frame = pill->GetGameObject().AddComponent<EnemyCountFrame>();
    frame->TxtCnt = Label("Count", pill, {0.0f, 0.5f}, {122, 0}, {100, 56}, "", 38);
    // As large as the pill and added after the icon and the number, so it hides both when it is
    // shown.
    RectTransform* done = Box("Complete", pill, {0.5f, 0.5f}, {0, 0}, {190, 70}, Color(0.15f, 0.62f, 0.3f), 30);
    Label("Label", done, {0.5f, 0.5f}, {0, 0}, {180, 60}, "CLEAR", 34);
    done->GetGameObject().SetActive(false);
    frame->GoComplete = &done->GetGameObject();
    // The counter as a whole starts hidden too, so showing the mark alone would have no effect
    // until the pill is on.
    pill->GetGameObject().SetActive(false);
    hud.EnemyCntInfo = frame;
}

// The boss's icon beside its hit-point gauge.
void MakeBossGauge(GameUIManager& hud, RectTransform& inGame) {
    // Covers 10 to 480 from the left. On the reference width of 720 the enemy counter starts at
    // 520, so the two can stand side by side.
    RectTransform* root = Rect("BossHp", &inGame, {0.0f, 1.0f}, {245, -45}, {470, 64});
    auto* frame = root->GetGameObject().AddComponent<BossHpFrame>();
    // Moved 35 to the right of the middle, so the gauge begins at 75, clear of the icon that ends
    // at 68.
    RectTransform* back = Box("Gauge", root, {0.5f, 0.5f}, {35, 0}, {390, 34}, Color(0.08f, 0.05f, 0.05f, 0.9f), 10);
    RectTransform* fill = Stretched("Fill", back);
    // The box's own fill is inset by 3 a side and this one by 5, so 2 units of the dark back frame
    // the gauge.
    fill->SetSizeDelta({-10, -10});
    auto* gauge = fill->GetGameObject().AddComponent<SlicedFilledImage>();
    gauge->SetSprite(engine::SpriteShapes::Square());
    gauge->SetColor(Color(0.92f, 0.2f, 0.22f));
    gauge->RaycastTarget = false;
    // Starts full, so the gauge is right for an unhurt boss before the first update.
    gauge->SetFillAmount(1.0f);
    frame->HpGauge = gauge;
    frame->ImgIcon = Icon("Icon", root, {0.0f, 0.5f}, {36, 0}, 64, nullptr);
    root->GetGameObject().SetActive(false);
    hud.BossHpInfo = frame;
}

// The streak banner: shown, it fades out on its own; shown again, it starts over.
void MakeKillAlert(GameUIManager& hud, RectTransform& inGame) {
    RectTransform* strip = Rect("KillAlert", &inGame, {0.5f, 1.0f}, {0, -172}, {520, 68});
    Paint(strip, Color(0.0f, 0.0f, 0.0f, 0.55f), Rounded({520, 68}, 20));
    // The strip and its text are separate images with a fade each. Delay and duration must stay
    // equal in both, or one would outlast the other.
    VelmoraTweenColor* stripFade = Fade(strip->GetGameObject(), Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0), 0.5f, 1.0f);
    // Makes the fade run again each time the banner is switched on, not just the first time.
    stripFade->IsAlwaysPlay = true;
    engine::Text* text = Label("Text", strip, {0.5f, 0.5f}, {0, 0}, {500, 68}, "", 44, Color(1.0f, 0.86f, 0.2f));
    VelmoraTweenColor* textFade = Fade(text->GetGameObject(), Color(1.0f, 0.86f, 0.2f), Color(1.0f, 0.86f, 0.2f, 0.0f), 0.5f, 1.0f);
    textFade->IsAlwaysPlay = true;
    strip->GetGameObject().SetActive(false);
    hud.TxtKillAlert = text;
    hud.GoKillAlert = &strip->GetGameObject();
}

// The "+" label over the agent: a coin and the running sum, both fading out after each pickup.
void MakeGoldLabel(GameUIManager& hud, RectTransform& inGame, const ResourceUITexBundle& icons) {
    // Anchored to the lower left corner, so its anchored position is a point on the screen counted
    // from there and can follow the agent.
    RectTransform* root = Rect("GainGold", &inGame, {0.0f, 0.0f}, {0, 0}, {150, 44});
        // Drawn above its anchor: seen from above, the unit it rises over the bars is only a few pixels.
    engine::Image* coin = Icon("Coin", root, {0.0f, 0.5f}, {20, 46}, 36, icons.SprGoldIcon);
    engine::Text* text = Label("Text", root, {0.0f, 0.5f}, {95, 46}, {110, 44}, "", 32, GoldColor, true,
                               TextAnchor::MiddleLeft);
    auto* frame = root->GetGameObject().AddComponent<GainGoldFrame>();
    frame->TxtGain = text;
    // The end colour keeps the gold and lowers the alpha alone, so the number turns transparent
    // without darkening. The coin's fade has the same timing and ends with it.
    frame->DctFadeTxt = Fade(text->GetGameObject(), GoldColor, Color(GoldColor.r, GoldColor.g, GoldColor.b, 0), 1.0f, 0.4f);
    frame->DctFadeIcon = Fade(coin->GetGameObject(), Color::White(), Color(1, 1, 1, 0), 1.0f, 0.4f);
    // Nothing shows until the first pickup runs the fades.
    coin->SetColor(Color::Clear());
    text->SetColor(Color::Clear());
    hud.GainGoldInfo = frame;
}

// An enemy's alert icon: a badge with its mark, placed and shown by the enemy.
ObjectTemplate AlertIcon(const char* name, Color badge, const char* mark) {
    // Name and mark are captured as bare pointers, so they must outlive the template; both callers
    // pass string literals, which do.
    return ObjectTemplate(name, [name, badge, mark](engine::Transform* parent) {
        // A missing parent, or one that is not a screen rectangle, ends up as a null parent for
        // the icon.
        RectTransform* parentRect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
        RectTransform* rt = Rect(name, parentRect, {0.0f, 0.0f}, {0, 0}, {46, 46});
        Paint(rt, badge, engine::SpriteShapes::Circle(64));
        Label("Mark", rt, {0.5f, 0.5f}, {0, 1}, {46, 46}, mark, 34, Color(1, 1, 1));
        rt->GetGameObject().SetActive(false);
        return &rt->GetGameObject();
    });
}

void MakeAlertIcons(GameUIManager& hud, RectTransform& inGame) {
    constexpr int PooledIcons = 8;
    RectTransform* root = Stretched("EnemyAlerts", &inGame);
    hud.ExclamationIconTemplate = AlertIcon("Exclamation", Color(0.92f, 0.2f, 0.16f), "!");
    hud.QuestionIconTemplate = AlertIcon("Question", Color(0.96f, 0.72f, 0.1f), "?");
    // Makes eight icons of each kind in advance, all switched off. The templates stay on the
    // manager beside the lists, so further icons can be made the same way.
    for (int i = 0; i < PooledIcons; ++i) {
        hud.PooledExclamationList.emplace_back(hud.ExclamationIconTemplate.Instantiate(&root->GetTransform()));
        hud.PooledQuestionList.emplace_back(hud.QuestionIconTemplate.Instantiate(&root->GetTransform()));
    }
}

// The buttons before the start door opens: the allies and the shop, with the badge that says an ally
// can be bought.
void MakeReadyButtons(GameUIManager& hud, RectTransform& inGame) {
    RectTransform* ready = Stretched("ReadyStateBtns", &inGame);
    // The two buttons stand 130 to either side of the middle and are 220 wide, which leaves 40
    // between them.
    MakeButton("Character", ready, {0.5f, 0.0f}, {-130, 150}, {220, 90}, ButtonBlue, "ALLIES", hud,
               [](GameUIManager& ui) { ui.OnClickSelectCharacter(); });
    RectTransform* shop = MakeButton("Shop", ready, {0.5f, 0.0f}, {130, 150}, {220, 90}, ButtonBlue, "SHOP", hud,
                                     [](GameUIManager& ui) { ui.OnClickGoodShopControl(true); });
    // Anchored to the shop button's top right corner and parented to it, so it moves and hides
    // with the button.
    RectTransform* badge = Rect("ShopNotification", shop, {1.0f, 1.0f}, {-10, -10}, {30, 30});
    Paint(badge, Color(0.95f, 0.2f, 0.2f), engine::SpriteShapes::Circle(32));
    Label("Mark", badge, {0.5f, 0.5f}, {0, 1}, {30, 30}, "!", 22, Color(1, 1, 1));
    badge->GetGameObject().SetActive(false);
    hud.GoReadyStateBtns = &ready->GetGameObject();
    hud.GoShopNotification = &badge->GetGameObject();
}

// The result popup's frame: the won and the lost groups; the run's flows fill and drive them.
void MakeResultFrame(GameUIManager& hud, RectTransform& canvas, const ResourceUITexBundle& icons) {
    RectTransform* panel = nullptr;
    // No title, because the won and the lost group bring their own, and no time scaler, so play
    // time keeps running while the result is shown.
    RectTransform* root = MakePopup("ResultUI", &canvas, {600, 620}, nullptr, false, &panel);
    hud.GoResultUI = &root->GetGameObject();

    RectTransform* won = Stretched("Success", panel);
    Label("Title", won, {0.5f, 1.0f}, {0, -60}, {560, 70}, "STAGE CLEAR", 50, GoldColor);
    // The rank and the rewards are two full-size groups with a handle each, so they can be shown
    // one after the other.
    RectTransform* rank = Stretched("RankGroup", won);
    Label("RankCaption", rank, {0.5f, 1.0f}, {0, -140}, {400, 40}, "RANK", 28, TextColor, false);
    // The counter sits on the group and the number is its child, so hiding the group hides both.
    auto* rankCount = rank->GetGameObject().AddComponent<VelmoraTweenNumberText>();
    rankCount->TxtValue = Label("Rank", rank, {0.5f, 1.0f}, {0, -200}, {400, 70}, "0", 60);
    RectTransform* rewards = Stretched("RewardGroup", won);
    hud.TrfResultGoldIcon = &Icon("GoldIcon", rewards, {0.5f, 0.5f}, {-150, -20}, 64, icons.SprGoldIcon)->GetTransform();
    hud.TxtEarnedGold = Label("EarnedGold", rewards, {0.5f, 0.5f}, {-50, -20}, {130, 60}, "0", 38, GoldColor, true,
                              TextAnchor::MiddleLeft);
    hud.TrfResultDiamondIcon =
        &Icon("DiamondIcon", rewards, {0.5f, 0.5f}, {70, -20}, 64, icons.SprDiamondIcon)->GetTransform();
    hud.TxtEarnedDiamond = Label("EarnedDiamond", rewards, {0.5f, 0.5f}, {170, -20}, {130, 60}, "0", 38,
                                 DiamondColor, true, TextAnchor::MiddleLeft);
    // The doubled reward for an advertisement, and the plain one shown a little later.
    RectTransform* adsReward = MakeButton("AdsReward", rewards, {0.5f, 0.5f}, {0, -140}, {380, 100}, ButtonBlue, "",
                                        hud, [](GameUIManager& ui) { ui.OnClickAdsReward(); });
    Label("Caption", adsReward, {0.5f, 0.5f}, {0, 18}, {380, 40}, "WATCH AD", 26, TextColor, false);
    hud.TxtExpectedReward = Label("ExpectedReward", adsReward, {0.5f, 0.5f}, {0, -20}, {380, 44}, "", 34, GoldColor);
    RectTransform* noThanks = MakeButton("NoThanks", rewards, {0.5f, 0.0f}, {0, 70}, {300, 56}, ButtonGrey, "", hud,
                                         [](GameUIManager& ui) { ui.OnClickNoThanks(); });
    Label("Caption", noThanks, {0.5f, 0.5f}, {0, 0}, {300, 50}, "NO THANKS", 28, TextColor, false);
    hud.GoResSucc = &won->GetGameObject();
    hud.GOResRankUIGroup = &rank->GetGameObject();
    hud.GOResSuccUIGroup = &rewards->GetGameObject();
    hud.GoNoThanks = &noThanks->GetGameObject();
    hud.DctPlayerRank = rankCount;

    RectTransform* lost = Stretched("Fail", panel);
    Label("Title", lost, {0.5f, 1.0f}, {0, -60}, {560, 70}, "FAILED", 50, Color(1.0f, 0.42f, 0.36f));
    Label("Offer", lost, {0.5f, 0.5f}, {0, 80}, {520, 50}, "CONTINUE?", 30, TextColor, false);
    RectTransform* retry = MakeButton("Retry", lost, {0.5f, 0.5f}, {0, -40}, {320, 90}, ButtonBlue, "", hud,
                                      [](GameUIManager& ui) { ui.OnClickRetry(); });
    Icon("DiamondIcon", retry, {0.0f, 0.5f}, {50, 0}, 56, icons.SprDiamondIcon);
    // No text yet: the price is filled in through the handle when it is known.
    hud.TxtRetryPrice = Label("Price", retry, {0.5f, 0.5f}, {30, 0}, {200, 70}, "", 40);
    RectTransform* giveUp = MakeButton("GiveUp", lost, {0.5f, 0.0f}, {0, 70}, {300, 56}, ButtonGrey, "", hud,
                                       [](GameUIManager& ui) { ui.OnClickGiveUp(); });
    Label("Caption", giveUp, {0.5f, 0.5f}, {0, 0}, {300, 50}, "GIVE UP", 28, TextColor, false);
    hud.GoResFail = &lost->GetGameObject();
    hud.GoGiveUpBtn = &giveUp->GetGameObject();
    // The popup's root is hidden as well, so showing a result takes two steps: the root and one of
    // the groups.
    won->GetGameObject().SetActive(false);
    lost->GetGameObject().SetActive(false);
}

// Music, effects and vibration toggles; the popup pauses play while it is open.
void MakeSettings(GameUIManager& hud, RectTransform& canvas) {
    RectTransform* panel = nullptr;
    RectTransform* root = MakePopup("SettingUI", &canvas, {580, 480}, "SETTINGS", true, &panel);
    // One row describes a toggle: its name, its place, the manager's handle that receives the icon
    // and the method to call. The loop below needs no change when a row is added.
    struct Toggle {
        const char* Name;
        float X;
        engine::Handle<engine::Image> GameUIManager::*Icon;
        void (GameUIManager::*Click)();
    } toggles[] = {
        {"Bgm", -170, &GameUIManager::ImgBgmIcon, &GameUIManager::OnClickMuteToggleBGM},
        {"Sfx", 0, &GameUIManager::ImgSfxIcon, &GameUIManager::OnClickMuteToggleSFX},
        {"Vibrate", 170, &GameUIManager::ImgVibrateIcon, &GameUIManager::OnClickMuteToggleVibrate},
    };
    for (const Toggle& t : toggles) {
        // The method pointer is copied into the handler, because the table is a local and is gone
        // when the button is pressed.
        RectTransform* button = MakeButton(t.Name, panel, {0.5f, 0.5f}, {t.X, 20}, {140, 140}, ButtonGrey, "", hud,
                                           [click = t.Click](GameUIManager& ui) { (ui.*click)(); });
        // Made without a sprite; the manager has the handle through which to set the picture for
        // on or off.
        hud.*t.Icon = Icon("Icon", button, {0.5f, 0.5f}, {0, 0}, 110, nullptr);
    }
    MakeButton("Close", panel, {0.5f, 0.0f}, {0, 80}, {260, 80}, ButtonBlue, "CLOSE", hud,
               [](GameUIManager& ui) { ui.OnClickCloseSetting(); });
    hud.GoSettingUI = &root->GetGameObject();
}

void MakeExitAlert(GameUIManager& hud, RectTransform& canvas) {
    RectTransform* panel = nullptr;
    RectTransform* root = MakePopup("ExitAlertUI", &canvas, {580, 400}, "QUIT", true, &panel);
    // Placed above the panel's middle, which leaves the lower part to the two answer buttons.
    Label("Question", panel, {0.5f, 0.5f}, {0, 30}, {520, 60}, "Quit the game?", 36, TextColor, false);
    MakeButton("Yes", panel, {0.5f, 0.0f}, {-130, 80}, {220, 80}, ButtonRed, "YES", hud,
               [](GameUIManager& ui) { ui.OnClickExitAlertYes(); });
    MakeButton("No", panel, {0.5f, 0.0f}, {130, 80}, {220, 80}, ButtonBlue, "NO", hud,
               [](GameUIManager& ui) { ui.OnClickExitAlertNo(); });
    hud.GoExitAlertUI = &root->GetGameObject();
}

// One fly-in: icons that stream from the start point to the balance counter (the manager aims them
// there; without a counter they burst outwards) and fade. The icon first among its siblings leaves
// last, so its fade is the last to end and ends the fly-in.
RectTransform* MakeFlyIn(const char* name, RectTransform& canvas, std::shared_ptr<engine::Sprite> sprite,
                         std::vector<engine::Handle<VelmoraTweenPosition>>& list) {
    constexpr int Icons = 7;
    constexpr float Spread = 120.0f;
    // A group without size at the canvas's lower left corner: moving this one point moves the
    // start of all its icons.
    RectTransform* group = Rect(name, &canvas, {0.0f, 0.0f}, {0, 0}, {0, 0});
    for (int i = 0; i < Icons; ++i) {
        RectTransform* rt = Rect("Icon", group, {0.5f, 0.5f}, {0, 0}, {52, 52});
        // The sprite is copied, not moved, since each round of the loop needs it again.
        Paint(rt, Color::White(), sprite);
        Fade(rt->GetGameObject(), Color::White(), Color(1, 1, 1, 0), 0.35f);
        auto* flight = rt->GetGameObject().AddComponent<VelmoraTweenPosition>();
        // Spaces the icons evenly on a circle, turned by 0.4 so that none leaves straight to the
        // side. Icon 1 gets an angle of about 1.30 and ends near (32, 116).
        const float angle = 6.2831853f * static_cast<float>(i) / Icons + 0.4f;
        flight->StartPosition = Vector3::Zero();
        flight->EndPosition = Vector3(std::cos(angle) * Spread, std::sin(angle) * Spread, 0);
        flight->Duration = 0.55f;
        // Icons 1 to 6 start at 0.05 to 0.30 and land by 0.85; icon 0 starts at 0.45 and lands at
        // 1.0. Changing the number of icons or these delays must keep icon 0 the last.
        flight->Delay = i == 0 ? 0.45f : 0.05f * static_cast<float>(i);
        flight->Loop = 1;
        flight->EaseType = engine::Ease::OutQuad;
        rt->GetGameObject().SetActive(false);
        // Kept in sibling order, so the first entry of the list is the icon that leaves last.
        list.emplace_back(flight);
    }
    group->GetGameObject().SetActive(false);
    return group;
}

void MakeErrorLine(GameUIManager& hud, RectTransform& canvas) {
    // The line stays switched on, but its text is empty and its colour transparent, so nothing
    // shows until the manager sets a message and runs the fade.
    engine::Text* line = Label("ErrAlert", &canvas, {0.5f, 0.0f}, {0, 330}, {680, 60}, "", 32,
                               Color(1.0f, 0.45f, 0.4f, 0.0f));
    hud.TxtErrAlert = line;
    // The message stands for 1.6 and then fades for 0.6, so it is gone after 2.2.
    hud.DctFadeErrAlert = Fade(line->GetGameObject(), Color(1.0f, 0.45f, 0.4f), Color(1.0f, 0.45f, 0.4f, 0.0f), 0.6f, 1.6f);
}

// The busy indicator: a dim that takes every touch and a spinning ring with one bright dot.
void MakeIndicator(GameUIManager& hud, RectTransform& canvas) {
    RectTransform* root = Stretched("Indicator", &canvas);
    Paint(root, Color(0, 0, 0, 0.45f), nullptr, true);
    RectTransform* spin = Rect("Spinner", root, {0.5f, 0.5f}, {0, 0}, {120, 120});
    Paint(spin, Color(1, 1, 1, 0.35f), engine::SpriteShapes::Ring(128, 14));
    // A plain ring looks the same at any angle; the dot at its top is what makes the turning
    // visible.
    Paint(Rect("Dot", spin, {0.5f, 1.0f}, {0, -8}, {26, 26}), Color(1, 1, 1, 1), engine::SpriteShapes::Circle(32));
    root->GetGameObject().SetActive(false);
    hud.GoIndicator = &root->GetGameObject();
    // The spinner alone is handed over for turning, not the root, so the dim behind it stays
    // still.
    hud.TransIndicator = &spin->GetTransform();
}

} // namespace

// Each step appends its tree as the last child of its parent, so later ones lie over earlier ones.
// The icons must already be in the bundle, since their sprites are taken now.
void HudTemplates::Build(GameUIManager& hud, RectTransform& canvas, RectTransform& inGame,
                         const ResourceUITexBundle& icons) {
    MakeEnemyCounter(hud, inGame);
    MakeBossGauge(hud, inGame);
    MakeAlertIcons(hud, inGame);
    MakeGoldLabel(hud, inGame, icons);
    MakeKillAlert(hud, inGame);
    // Only an empty full-size holder is made here, handed to the manager.
    RectTransform* subStage = Stretched("SubStageInfo", &inGame);
    hud.GoSubStageInfo = &subStage->GetGameObject();
    MakeReadyButtons(hud, inGame);

    MakeCommonBar(hud, canvas, icons);
    MakeResultFrame(hud, canvas, icons);
    // Each currency has its own group and its own list of flights, so gold and diamonds can fly in
    // at the same time.
    hud.TrfDiamondEffectGroup = &MakeFlyIn("DiamondEffectGroup", canvas, icons.SprDiamondIcon, hud.DctDiamondEarnEffList)->GetTransform();
    hud.TrfGoldEffectGroup = &MakeFlyIn("GoldEffectGroup", canvas, icons.SprGoldIcon, hud.DctGoldEarnEffList)->GetTransform();
    MakeSettings(hud, canvas);
    MakeExitAlert(hud, canvas);
    MakeErrorLine(hud, canvas);
    MakeIndicator(hud, canvas);
    RectTransform* block = Stretched("BlockPanelUI", &canvas);
    // Fully transparent but hit by touches: while it is on, the screen looks unchanged and no
    // button beneath it responds.
    Paint(block, Color(0, 0, 0, 0), nullptr, true);
    block->GetGameObject().SetActive(false);
    hud.GoBlockPanelUI = &block->GetGameObject();
}

// Each call moves one object to the end of its siblings, so the order here runs from the lowest to
// the topmost: the result first and the input block last. Handles that are empty are passed over.
// Running it again gives the same order, so it can be repeated after something new is put on the
// canvas.
void HudTemplates::RaiseOverlays(GameUIManager& hud) {
    const auto raise = [](engine::GameObject* go) {
        if (go) go->GetTransform().SetAsLastSibling();
    };
    raise(hud.GoResultUI.Get());
    // The shop opens from the result popup (a revive short of diamonds) and must take the touches there.
    raise(hud.GoShopUI());
    // After the result and the shop, so the icons fly over both, but below the settings and the
    // quit question.
    for (engine::Transform* group : {hud.TrfDiamondEffectGroup.Get(), hud.TrfGoldEffectGroup.Get()})
        if (group) group->SetAsLastSibling();
    raise(hud.GoSettingUI.Get());
    raise(hud.GoExitAlertUI.Get());
    if (engine::Text* line = hud.TxtErrAlert.Get()) line->GetTransform().SetAsLastSibling();
    raise(hud.GoIndicator.Get());
    // Has to stay last, or whatever is raised after it could still be pressed while input is
    // blocked.
    raise(hud.GoBlockPanelUI.Get());
}
