// The interface manager: popups and the back key, pausing popups, the camera fade under a pause, the
// kill streak, the reward fly-in and the enemies' alert icons.
#include "HudFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/UIPopupTimeScaler.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The base fixture makes the engine, the scene and the floor before this member runs, so AddHud
// has them in place when it adds the manager.
struct GameUIManagerTest : hud_test::HudTest {
    GameUIManager* hud = scene.AddHud();

    // The handle is a field of the manager taken by reference, so one call both makes the popup
    // and wires it. The returned pointer lets a test set its state without going through the
    // manager.
    GameObject* Popup(const char* name, engine::Handle<GameObject>& field, bool shown = false) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(shown);
        field = go;
        return go;
    }
    // The object is switched off before the component goes on, so the panel starts life hidden and
    // its first showing is the one a test asks for.
    template <typename T> GameObject* Panel(const char* name, engine::Handle<T>& field) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        field = go->AddComponent<T>();
        return go;
    }
    // The phone's back key, pressed for one frame.
    void PressBack() {
        // The step with the key up matters as much as the one with it down: it ends the press, so
        // the next call is a new press and not the same key still held.
        engine::InputSystem::Instance().InjectKey(engine::KeyCode::Escape, true);
        engine.Step(Frame);
        engine::InputSystem::Instance().InjectKey(engine::KeyCode::Escape, false);
        engine.Step(Frame);
    }
};

TEST_F(GameUIManagerTest, BackKeyClosesTheTopmostPopupOrOpensTheExitAlert) {
    // The first four flags are the state before one press, the last four the state after it. Read
    // together, the rows set the order: exit alert first, then settings, then character panel. The
    // shop is not closed by the key. With only the shop open the press gives {exit alert, shop}
    // both showing, and the next press would take the alert away again.
    struct Case {
        const char* Name;
        bool Exit, Settings, Character, Shop;
        bool ExitAfter, SettingsAfter, CharacterAfter, ShopAfter;
    } cases[] = {
        {"exit alert and settings: only the alert closes", true, true, false, false, false, true, false, false},
        {"settings over the character panel: the settings close", false, true, true, false, false, false, true, false},
        {"settings alone close", false, true, false, false, false, false, false, false},
        {"exit alert alone closes", true, false, false, false, false, false, false, false},
        {"character panel alone closes", false, false, true, false, false, false, false, false},
        {"nothing open: the exit alert opens", false, false, false, false, true, false, false, false},
        {"the shop: the exit alert opens over it", false, false, false, true, true, false, false, true},
        {"exit alert over the shop: the alert closes", true, false, false, true, false, false, false, true},
    };
    GameObject* exit = Popup("ExitAlert", hud->GoExitAlertUI);
    GameObject* settings = Popup("Settings", hud->GoSettingUI);
    GameObject* character = Panel("CharacterPanel", hud->PnCharacter);
    GameObject* shop = Panel("GoodsShop", hud->GoodsInfo);
    // The four objects are shared by all rows, so each row sets all four states itself before the
    // press and takes nothing over from the row before.
    for (const Case& c : cases) {
        exit->SetActive(c.Exit);
        settings->SetActive(c.Settings);
        character->SetActive(c.Character);
        shop->SetActive(c.Shop);
        PressBack();
        EXPECT_EQ(exit->ActiveSelf(), c.ExitAfter) << c.Name;
        EXPECT_EQ(settings->ActiveSelf(), c.SettingsAfter) << c.Name;
        EXPECT_EQ(character->ActiveSelf(), c.CharacterAfter) << c.Name;
        EXPECT_EQ(shop->ActiveSelf(), c.ShopAfter) << c.Name;
    }
}

TEST_F(GameUIManagerTest, OnlyBlockingPopupsCountAsOpen) {
    // Building the table also wires the manager, since each Popup or Panel call fills the field it
    // is given. All eight roots are therefore known to the manager before the first check.
    struct Case {
        const char* Name;
        GameObject* Root;
        bool Blocks;
    } cases[] = {
        {"settings", Popup("Settings", hud->GoSettingUI), true},
        {"exit alert", Popup("ExitAlert", hud->GoExitAlertUI), true},
        {"character panel", Panel("CharacterPanel", hud->PnCharacter), true},
        {"supply panel", Panel("SupplyPanel", hud->PnSupply), true},
        {"goods shop", Panel("GoodsShop", hud->GoodsInfo), true},
        {"result", Popup("Result", hud->GoResultUI), false},
        {"loading", Popup("Loading", hud->GoLoadingUI), false},
        {"block panel", Popup("BlockPanel", hud->GoBlockPanelUI), false},
    };
    EXPECT_FALSE(hud->IsEnablePopup());
    for (const Case& c : cases) {
        // Everything is hidden before one root is shown, so the answer can come from that root
        // alone and a leftover blocking popup cannot make a later row pass.
        for (const Case& other : cases) other.Root->SetActive(false);
        c.Root->SetActive(true);
        EXPECT_EQ(hud->IsEnablePopup(), c.Blocks) << c.Name;
    }
}

TEST_F(GameUIManagerTest, PausingPopupsAreCountedAndTheLastToCloseRestoresTime) {
    GameObject* first = GameObject::Create("Settings");
    // Hidden before the scaler is added, so that adding it pauses nothing and the count of open
    // pausing popups starts at zero.
    first->SetActive(false);
    first->AddComponent<UIPopupTimeScaler>();
    GameObject* second = GameObject::Create("ExitAlert");
    second->SetActive(false);
    second->AddComponent<UIPopupTimeScaler>();

    first->SetActive(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    second->SetActive(true);
    // Two popups are open here, so closing the first takes the count from 2 to 1 and time stays at
    // 0. Closing the second takes it to 0 and time runs at 1 again. The one opened first closes
    // first, so the order of closing does not have to mirror the order of opening.
    first->SetActive(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "another pausing popup is still open";
    second->SetActive(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // One popup alone, over a slow motion: closing it gives normal speed.
    engine::Time::SetTimeScale(0.2f);
    // The 0.2 in force before the popup is not remembered: the scale goes 0.2, 0, 1.
    first->SetActive(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    first->SetActive(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameUIManagerTest, TheCameraFadeEndsUnderAPausingPopup) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    hud->FilterBrightness = camera;
    GameObject* popup = GameObject::Create("Settings");
    // Unlike the popups of the test above, this object is already active, so adding the scaler
    // pauses time at once, as the assertion after it confirms.
    popup->AddComponent<UIPopupTimeScaler>();
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    std::vector<std::string> done;
    hud->RunFadeCam(true, [&] { done.push_back("a"); });
    // The second fade takes the place of the first while that one is still running. The first
    // callback is dropped for good: at the end the list holds "b" and no "a".
    hud->RunFadeCam(false, [&] { done.push_back("b"); });
    EXPECT_FLOAT_EQ(camera->Brightness(), 0.0f);
    // With the time scale at 0 a fade on scaled time would never move. Here 51 frames (0.85 s)
    // leave it unfinished and 6 more (0.95 s in all) see it done, so it counts real time.
    RunFor(0.85f);
    EXPECT_TRUE(done.empty());
    EXPECT_LT(camera->Brightness(), 1.0f);
    RunFor(0.1f);
    EXPECT_EQ(done, std::vector<std::string>{"b"});
    EXPECT_FLOAT_EQ(camera->Brightness(), 1.0f);
}

TEST_F(GameUIManagerTest, TheBusyIndicatorSpinsInRealTimeWhilePlayIsPaused) {
    // The popup starts hidden, so the check after SetIndicator(true) shows that the call itself
    // made it visible.
    GameObject* indicator = Popup("Indicator", hud->GoIndicator);
    engine::Transform& spinner = GameObject::Create("Spinner", &indicator->GetTransform())->GetTransform();
    hud->TransIndicator = &spinner;
    hud->SetIndicator(true);
    EXPECT_TRUE(indicator->ActiveSelf());
    engine::Time::SetTimeScale(0.0f);
    // Half a second turns the spinner by -100 degrees, that is -200 degrees a second, and the
    // angle is read back within a full turn: 360 - 100 = 260. After SetIndicator(false) the same
    // wait must leave it at 260.
    RunFor(0.5f);
    EXPECT_NEAR(spinner.EulerAngles().z, 260.0f, 1.0f) << "-100 degrees about its own z";
    hud->SetIndicator(false);
    RunFor(0.5f);
    EXPECT_NEAR(spinner.EulerAngles().z, 260.0f, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

// Wires a text and a hidden banner into the manager. Both are needed by the streak code: the
// banner carries the visibility, the text the wording.
struct KillAlertTest : GameUIManagerTest {
    engine::Text* text = Add<engine::Text>(nullptr, "TxtKillAlert");
    GameObject* banner = Child(nullptr, "GoKillAlert");
    void SetUp() override {
        hud->TxtKillAlert = text;
        hud->GoKillAlert = banner;
        banner->SetActive(false);
        RunFor(3.0f); // a quiet spell
    }
    // A hidden banner reads as an empty string, so a single comparison checks both whether the
    // banner is up and what it says. Old wording left in a hidden banner does not count.
    std::string Shown() const { return banner->ActiveSelf() ? text->GetText() : std::string(); }
};

TEST_F(KillAlertTest, KillsASecondApartNameTheStreak) {
    // The index is the number of kills less one. The first kill has no wording, the second reads
    // "DOUBLE KILL!", and from the sixth on the wording stays the same.
    const char* expected[] = {"",           "DOUBLE KILL!", "TRIPLE KILL!",  "QUAD KILL!",
                              "MEGA KILL!!", "ULTRA KILL!!!", "ULTRA KILL!!!", "ULTRA KILL!!!"};
    for (int second = 0; second < 8; ++second) {
        // The first kill comes with no wait. Each later one follows after one second, which is
        // inside the cool time, so the streak is never broken.
        if (second > 0) RunFor(1.0f);
        hud->RunKillAlert();
        EXPECT_EQ(Shown(), expected[second]) << "kill at " << second << " s";
        // The count goes on after the wording has reached its last step: the eighth kill gives 8
        // while the text is still that of the sixth.
        EXPECT_EQ(hud->GetKillStreak(), static_cast<float>(second + 1));
    }
}

TEST_F(KillAlertTest, AKillPastTheCoolTimeRestartsTheStreakAndHidesTheBanner) {
    hud->RunKillAlert();
    RunFor(1.0f);
    hud->RunKillAlert();
    ASSERT_EQ(Shown(), "DOUBLE KILL!");
    // A gap of 2.6 s is past the cool time, where the 1 s gap before it was not. The late kill
    // counts as the first of a new streak, so the value is 1 and not 0, and one kill alone shows
    // no banner.
    RunFor(2.6f);
    hud->RunKillAlert();
    EXPECT_EQ(hud->GetKillStreak(), 1.0f);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(KillAlertTest, TheSubStageStartClearsTheStreakAndWithoutTheBannerNothingCounts) {
    hud->RunKillAlert();
    // Two kills with no time between them bring the streak to 2 and the banner up, so the clearing
    // below has something to clear.
    hud->RunKillAlert();
    hud->OnSubStageStart();
    EXPECT_EQ(hud->GetKillStreak(), 0.0f);
    EXPECT_FALSE(banner->ActiveSelf());
    // With the text handle empty the kill is not even counted: the streak stays at the 0 left by
    // the sub-stage start.
    hud->TxtKillAlert = {};
    hud->RunKillAlert();
    EXPECT_EQ(hud->GetKillStreak(), 0.0f);
}

// A fly-in of three icons under one group; the first sibling flies last (delay 0.6 s), each flight
// takes 0.5 s and each fade 0.3 s, so the first sibling's fade ends 1.4 s after the start.
struct FlyInTest : GameUIManagerTest {
    GameObject* block = Child(nullptr, "BlockPanel");
    GameObject* group = Child(nullptr, "GoldEffectGroup");
    std::vector<VelmoraTweenPosition*> icons;
    int ended = 0;

    void SetUp() override {
        // Block panel and group start hidden, so when a test finds them showing it is the fly-in
        // that turned them on.
        block->SetActive(false);
        group->SetActive(false);
        hud->GoBlockPanelUI = block;
        hud->TrfGoldEffectGroup = &group->GetTransform();
        // The icons join the list in sibling order, so icons[0] is the first sibling and has the
        // longest delay. The fades end at 1.4 s, 1.0 s and 1.2 s in that order.
        for (float delay : {0.6f, 0.2f, 0.4f}) {
            GameObject* go = Child(group, "Coin");
            go->AddComponent<engine::Image>();
            auto* fade = go->AddComponent<VelmoraTweenColor>();
            fade->StartColor = engine::Color::White();
            fade->EndColor = engine::Color::Clear();
            fade->Duration = 0.3f;
            fade->Loop = 1;
            auto* flight = go->AddComponent<VelmoraTweenPosition>();
            flight->StartPosition = {0, 0, 0};
            flight->EndPosition = {100, 400, 0};
            flight->Duration = 0.5f;
            flight->Delay = delay;
            flight->Loop = 1;
            go->SetActive(false);
            // These plain pointers stay as they are when a test empties the manager's list, and
            // serve to build it again.
            icons.push_back(flight);
            hud->DctGoldEarnEffList.emplace_back(flight);
        }
    }
    void Start() {
        hud->OnGoldRewardEventStart({10, 20, 0}, [this] { ++ended; });
    }
};

TEST_F(FlyInTest, TheCallbackRunsOnceAfterTheFirstSiblingsFadeAndReleasesInput) {
    Start();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_EQ(group->GetTransform().Position(), engine::Vector3(10, 20, 0));
    for (const VelmoraTweenPosition* icon : icons) EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
    // By 1.3 s the second and third icons have finished their fades (at 1.0 s and 1.2 s), yet the
    // callback has not run. The first one's fade ends at 1.4 s, inside the 0.2 s wait that
    // follows.
    RunFor(1.3f);
    EXPECT_EQ(ended, 0) << "the other icons' fades end nothing";
    EXPECT_TRUE(block->ActiveSelf());
    RunFor(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_FALSE(group->ActiveSelf());
    // A long wait after the end makes sure that nothing left running calls back a second time.
    RunFor(2.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(FlyInTest, TheIconsFlyFromTheStartPointToTheBalanceCounter) {
    GameObject* counter = Child(nullptr, "GoldCounter");
    counter->GetTransform().SetPosition({300, 1200, 0});
    // With a balance counter wired, the flight ends at the counter's place, {300, 1200, 0}, and
    // not at the {100, 400, 0} set on the icon.
    hud->DctTxtGold = counter->AddComponent<VelmoraTweenNumberText>();
    Start();
    // Three frames in, even the shortest delay (0.2 s) is still running, so all the icons must be
    // waiting at the start point.
    RunFor(0.05f);
    for (const VelmoraTweenPosition* icon : icons)
        EXPECT_LT(engine::Vector3::Distance(icon->GetTransform().Position(), {10, 20, 0}), 1.0f) << "at the start";
    // The total is now 1.15 s: every flight is over, but the last fade runs until 1.4 s, so the
    // icons can still be measured before the end of the fly-in.
    RunFor(1.1f); // the last leaves at 0.6 s and flies for 0.5 s
    for (const VelmoraTweenPosition* icon : icons)
        EXPECT_LT(engine::Vector3::Distance(icon->GetTransform().Position(), {300, 1200, 0}), 1.0f) << "at the counter";
}

TEST_F(FlyInTest, AFlyInNoFadeWouldEndGoesOnAtOnceWithoutBlockingInput) {
    struct Case {
        const char* Name;
        // The lambdas capture nothing, so they fit plain function pointers and get the fixture as
        // an argument. Break spoils one thing and Mend puts back just that, which leaves the next
        // row with one fault only.
        void (*Break)(FlyInTest&);
        void (*Mend)(FlyInTest&);
    } cases[] = {
        {"empty icon list", [](FlyInTest& t) { t.hud->DctGoldEarnEffList.clear(); },
         [](FlyInTest& t) { t.hud->DctGoldEarnEffList.assign(t.icons.begin(), t.icons.end()); }},
        {"the first sibling not in the list",
         [](FlyInTest& t) { t.hud->DctGoldEarnEffList.erase(t.hud->DctGoldEarnEffList.begin()); },
         [](FlyInTest& t) { t.hud->DctGoldEarnEffList.assign(t.icons.begin(), t.icons.end()); }},
        {"an endless fade on the first sibling",
         [](FlyInTest& t) { t.icons[0]->GetComponent<VelmoraTweenColor>()->Loop = -1; },
         [](FlyInTest& t) { t.icons[0]->GetComponent<VelmoraTweenColor>()->Loop = 1; }},
        {"an endless flight of the first sibling", [](FlyInTest& t) { t.icons[0]->Loop = -1; },
         [](FlyInTest& t) { t.icons[0]->Loop = 1; }},
        {"no block panel", [](FlyInTest& t) { t.hud->GoBlockPanelUI = {}; },
         [](FlyInTest& t) { t.hud->GoBlockPanelUI = t.block; }},
    };
    for (const Case& c : cases) {
        c.Break(*this);
        ended = 0;
        Start();
        // No frame has run since Start, so the callback must have come from inside the call.
        // Otherwise the player would wait behind the block panel for a fade that never ends.
        EXPECT_EQ(ended, 1) << c.Name;
        EXPECT_FALSE(block->ActiveSelf()) << c.Name;
        EXPECT_FALSE(group->ActiveSelf()) << c.Name;
        c.Mend(*this);
    }
    // Mended, the fly-in runs again and ends with its first sibling's fade.
    ended = 0;
    Start();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(block->ActiveSelf());
    RunFor(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(FlyInTest, ResetHidesEverythingAndRunsNoCallback) {
    Start();
    // At 0.3 s the icon with the 0.2 s delay is in flight and the other two are still waiting, so
    // the reset meets both states.
    RunFor(0.3f);
    hud->InitGoodsEffect();
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_FALSE(group->ActiveSelf());
    for (const VelmoraTweenPosition* icon : icons) EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    // The wait runs well past 1.4 s, when the callback would have come had the fly-in been left
    // going.
    RunFor(2.0f);
    EXPECT_EQ(ended, 0);
}

// Two icons in each pool; copies come from the icon's template.
struct AlertIconTest : GameUIManagerTest {
    GameObject* parent = Child(nullptr, "Icons");
    int made = 0;

    void SetUp() override {
        // Both pools hang under the same parent and start with two hidden icons each, so a third
        // request from either one has to make a copy.
        for (auto* pool : {&hud->PooledExclamationList, &hud->PooledQuestionList})
            for (int i = 0; i < 2; ++i) {
                GameObject* icon = Child(parent, "Icon");
                icon->SetActive(false);
                pool->emplace_back(icon);
            }
        // Each copy is counted, which lets the tests tell a reused icon from a new one. The parent
        // is chosen by the caller and passed in.
        const auto copy = [this](engine::Transform* under) {
            ++made;
            return engine::GameObject::Create("IconCopy", under);
        };
        hud->ExclamationIconTemplate = ObjectTemplate("Exclamation", copy);
        hud->QuestionIconTemplate = ObjectTemplate("Question", copy);
    }
};

TEST_F(AlertIconTest, AFloorWithMoreEnemiesThanIconsGrowsThePoolsAndTheNextFloorReusesThem) {
    std::vector<GameObject*> first;
    // Three enemies ask both pools, which hold two icons each. The third request adds one copy to
    // each, so two copies are made in all and each pool ends with three.
    for (int enemy = 0; enemy < 3; ++enemy) {
        first.push_back(hud->GetPooledExclamationImg());
        hud->GetPooledQuestionImg();
    }
    EXPECT_EQ(made, 2);
    EXPECT_EQ(hud->PooledExclamationList.size(), 3u);
    EXPECT_EQ(hud->PooledQuestionList.size(), 3u);
    EXPECT_EQ(first[2]->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FALSE(first[2]->ActiveSelf()) << "the copy keeps the first icon's hidden state";

    for (GameObject* icon : first) icon->SetActive(true);
    // Disposal hides the icons and makes them free again without dropping the copies. The next
    // three requests give the same three objects in the same order, and no further copy is made.
    hud->DisposePooledEnemyEmotionImg();
    for (GameObject* icon : first) EXPECT_FALSE(icon->ActiveSelf());
    std::vector<GameObject*> second;
    for (int enemy = 0; enemy < 3; ++enemy) second.push_back(hud->GetPooledExclamationImg());
    EXPECT_EQ(second, first);
    EXPECT_EQ(made, 2);
}

TEST_F(AlertIconTest, UnusedIconsAreHiddenAndUsedOnesLeftToTheirEnemies) {
    GameObject* used = hud->GetPooledExclamationImg();
    // Both icons are shown although only the first was handed out, so the second is the one that
    // the next call has to hide.
    for (const auto& icon : hud->PooledExclamationList) icon.Get()->SetActive(true);
    hud->DisableUnusedEnemyEmotionImg();
    EXPECT_TRUE(used->ActiveSelf());
    EXPECT_FALSE(hud->PooledExclamationList[1].Get()->ActiveSelf());
}

TEST_F(AlertIconTest, AnEmptyPoolOrTheFloorEditorGivesNone) {
    hud->PooledQuestionList.clear();
    EXPECT_EQ(hud->GetPooledQuestionImg(), nullptr);
    // The template is set, yet an empty pool makes no copy: the pool grows only from an icon it
    // already has.
    EXPECT_EQ(made, 0);

    // The exclamation pool still holds its two icons, so here the null comes from the loaded scene
    // and not from an empty pool.
    engine.RegisterScene(1, "MapEditor", [] {});
    engine.LoadSceneNow(1);
    EXPECT_EQ(hud->GetPooledExclamationImg(), nullptr);
}

} // namespace
