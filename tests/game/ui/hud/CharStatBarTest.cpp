/*
 * Checks the bar over the player's skill state: a row of pips that counts towards the ally's
 * skill, and three timer bars. The tables give each ally a skill type and value; InitFor picks the
 * ally and Init makes, shows or hides pips to match. OnChangeSkillCounter then lights pips up to a
 * count, and the timer reports show and fill their bars. Pips stay with the bar from one ally to
 * the next, so the tests compare both their state and their identity.
 */
#include "HudFixture.h"

#include "engine/core/Log.h"
#include "engine/store/TableDataFile.h"
#include "game/data/GameDataManager.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/CharHpBar.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/SkillCountItem.h"

#include <vector>

namespace {

using engine::GameObject;

// Ally 1 has the speed skill (3 levels); 2 to 6 the shield skill for 5, 3, 2.5, a million and -1
// kills; 7 the blackout skill, which counts nothing.
const char* Tables = R"({
 "Tarnwick.TableAlly": {
  "1": {"ALLY_INDEX": 1, "SKILL_TYPE": 1, "SKILL_VALUE": 1.08},
  "2": {"ALLY_INDEX": 2, "SKILL_TYPE": 5, "SKILL_VALUE": 5},
  "3": {"ALLY_INDEX": 3, "SKILL_TYPE": 5, "SKILL_VALUE": 3},
  "4": {"ALLY_INDEX": 4, "SKILL_TYPE": 5, "SKILL_VALUE": 2.5},
  "5": {"ALLY_INDEX": 5, "SKILL_TYPE": 5, "SKILL_VALUE": 1000000},
  "6": {"ALLY_INDEX": 6, "SKILL_TYPE": 5, "SKILL_VALUE": -1},
  "7": {"ALLY_INDEX": 7, "SKILL_TYPE": 2, "SKILL_VALUE": 7}
 },
 "Tarnwick.TableConfig": {"1": {"CONFIG_INDEX": 1, "MOVE_SKILL_MAX_LV": 3}}
})";

// A pip as the icon bundle's template makes it: the pip and its lit part.
GameObject* MakePip(engine::Transform* parent) {
    GameObject* pip = GameObject::Create("SkillCountItem", parent);
    auto* item = pip->AddComponent<SkillCountItem>();
    // The lit part is a child of its own, so a pip can be shown unlit.
    item->GoActiveUI = GameObject::Create("Active", &pip->GetTransform());
    return pip;
}

struct CharStatBarTest : hud_test::HudTest {
    GameDataManager* data = scene.AddData();
    ResourceManager* resources = scene.AddPools();
    GameObject* root = GameObject::Create("CharStatBar");
    CharStatBar* bar = root->AddComponent<CharStatBar>();
    GameObject* group = Child(root, "GoSkillCountGroup");

    void SetUp() override {
        data->LoadTables(engine::TableDataFile::FromText(Tables));
        // Has to be in place before Init, which makes the pips from this template.
        resources->ResUITexBundle.GoSkillCountItem = ObjectTemplate("GoSkillCountItem", MakePip);
        bar->GoSkillCountGroup = group;
    }
    void InitFor(int ally) {
        // The ally is chosen first because Init reads the current one to find the skill.
        data->SetCurrAllyCharacter(ally);
        bar->Init();
    }
    int PipCount() const { return static_cast<int>(bar->SkillCountItems().size()); }
    // Covers every pip ever made, hidden ones too, so the list keeps its length when an ally needs
    // fewer.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& pip : bar->SkillCountItems())
            shown.push_back(pip->GetGameObject().ActiveSelf());
        return shown;
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& pip : bar->SkillCountItems())
            lit.push_back(pip->GoActiveUI->ActiveSelf());
        return lit;
    }
};

// The counts go up past the three pips and then down, below zero as well: 4 lights all three, 0
// and -1 light none.
TEST_F(CharStatBarTest, PipsLightForCountsBelowAtAndAboveTheirNumber) {
    InitFor(1);
    ASSERT_EQ(PipCount(), 3);
    EXPECT_EQ(Shown(), std::vector<bool>({true, true, true}));
    EXPECT_EQ(Lit(), std::vector<bool>({false, false, false}));
    EXPECT_TRUE(group->ActiveSelf());
    for (auto [n, lit] : std::vector<std::pair<int, std::vector<bool>>>{
             {2, {true, true, false}},
             {3, {true, true, true}},
             {4, {true, true, true}},
             {1, {true, false, false}},
             {0, {false, false, false}},
             {-1, {false, false, false}},
         }) {
        SCOPED_TRACE(n);
        // Everything is disabled first, so the counter call has to bring the group back by itself,
        // even for a count that lights nothing.
        bar->DisableAllSkillBar();
        bar->OnChangeSkillCounter(n);
        EXPECT_TRUE(group->ActiveSelf());
        EXPECT_EQ(Lit(), lit);
    }
}

// The ally with the highest count comes first and makes all five pips; every later step can only
// show or hide those.
TEST_F(CharStatBarTest, PipsAreReusedAndThoseBeyondTheAllysCountHidden) {
    struct Step {
        int Ally;
        std::vector<bool> Shown;
    };
    const Step steps[] = {
        {2, {true, true, true, true, true}},    {3, {true, true, true, false, false}},
        {4, {true, true, false, false, false}}, // three made for 2.5 kills, two shown
        {1, {true, true, true, false, false}},  {6, {false, false, false, false, false}},
    };
    std::vector<SkillCountItem*> first;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "ally " << s.Ally);
        InitFor(s.Ally);
        EXPECT_EQ(Shown(), s.Shown);
        EXPECT_EQ(Lit(), std::vector<bool>(s.Shown.size(), false));
        // Remembers the pips of the first step. Later steps must find the same objects in the same
        // places.
        if (first.empty())
            for (const auto& pip : bar->SkillCountItems())
                first.push_back(pip.Get());
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(bar->SkillCountItems()[i].Get(), first[i]);
    }
    // The group's children are counted too, so that pips made but left out of the list would be
    // noticed.
    EXPECT_EQ(group->GetTransform().ChildCount(), 5);
}

TEST_F(CharStatBarTest, AnAllyThatCountsNothingLeavesThePipsHidden) {
    InitFor(2);
    // Gets the group into use first, so that the switch to ally 7 has something to hide. The five
    // pips themselves are kept.
    bar->OnChangeSkillCounter(2);
    InitFor(7);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_EQ(PipCount(), 5);
}

TEST_F(CharStatBarTest, ATableValueBeyondThePipCapMakesTheCapAndSaysSo) {
    // Must exist before Init runs, or the warning would not be captured.
    engine::LogCapture log;
    InitFor(5);
    EXPECT_EQ(PipCount(), CharStatBar::MaxSkillPips);
    EXPECT_EQ(Shown(), std::vector<bool>(CharStatBar::MaxSkillPips, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pips"));
}

TEST_F(CharStatBarTest, TimerBarsShowOnlyWhileTheirTimeRuns) {
    // Member pointers let one loop drive all three bars, though each has its own fields and report
    // method.
    struct Timer {
        const char* Name;
        engine::Handle<GameObject> CharStatBar::*Bar;
        engine::Handle<SlicedFilledImage> CharStatBar::*Fill;
        void (*Report)(CharStatBar&, float);
    };
    const Timer timers[] = {
        {"unbeatable", &CharStatBar::GoUnbeatableBar, &CharStatBar::ImgUnbeatableBar,
         [](CharStatBar& b, float ratio) { b.OnChangeUnbeatableTime(ratio); }},
        {"blackout", &CharStatBar::GoBlackOutBar, &CharStatBar::ImgBlackOutBar,
         [](CharStatBar& b, float ratio) { b.OnChangeBlackOutTime(ratio); }},
        {"recovery", &CharStatBar::GoRecoveryBar, &CharStatBar::ImgRecoveryBar,
         [](CharStatBar& b, float ratio) { b.OnChangeRecoveryTime(ratio); }},
    };
    struct Case {
        float Ratio;
        bool Shown;
        float Fill;
    };
    // Shown and hidden cases alternate, so each report has to change the state left by the one
    // before. A ratio of 1.5 fills to 1, and -0.25 hides the bar just as 0 does.
    const Case cases[] = {{0.5f, true, 0.5f}, {0.0f, false, 0.0f}, {1.5f, true, 1.0f}, {-0.25f, false, 0.0f}};
    for (const Timer& t : timers) {
        GameObject* barObject = Child(root, t.Name);
        auto* fill = Add<SlicedFilledImage>(barObject, "Fill");
        // A bar is wired only when its turn comes, so the first timer reports while the other two
        // have no objects yet.
        bar->*t.Bar = barObject;
        bar->*t.Fill = fill;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << t.Name << " at " << c.Ratio);
            t.Report(*bar, c.Ratio);
            EXPECT_EQ(barObject->ActiveSelf(), c.Shown);
            EXPECT_FLOAT_EQ(fill->fillAmount(), c.Fill);
        }
        // The last case left the bar hidden; it is shown again so that DisableAllSkillBar has
        // three visible bars to hide.
        t.Report(*bar, 0.5f);
    }
    bar->DisableAllSkillBar();
    for (const Timer& t : timers)
        EXPECT_FALSE((bar->*t.Bar)->ActiveSelf()) << t.Name;
}

} // namespace
