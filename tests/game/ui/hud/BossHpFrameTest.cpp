/*
 * Checks the boss health gauge of the HUD: which icon it shows, what share of health it fills to,
 * and how it eases there. Each test puts a boss on the map, calls Init as a new floor would,
 * lowers the boss's health and reports the hit with OnBossDamaged. It then runs frames and reads
 * the fill. The frame gets its numbers from the map's current boss, so the boss must be set and
 * its health changed before either call.
 */
#include "HudFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/enemies/BossUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/BossHpFrame.h"

namespace {

using engine::GameObject;

struct BossHpFrameTest : hud_test::HudTest {
    // Members are initialised in the order they are declared, so root has to stay first: the
    // frame, gauge and icon are attached to it.
    GameObject* root = GameObject::Create("BossHp");
    BossHpFrame* frame = root->AddComponent<BossHpFrame>();
    SlicedFilledImage* gauge = Add<SlicedFilledImage>(root, "HpGauge");
    engine::Image* icon = Add<engine::Image>(root, "ImgIcon");
    ResourceManager* resources = scene.AddPools();
    std::shared_ptr<engine::Sprite> bossIcons[2] = {Icon(), Icon()};

    void SetUp() override {
        frame->HpGauge = gauge;
        frame->ImgIcon = icon;
        // Two icons make 1 and 2 the valid boss indices.
        resources->ResUITexBundle.SprBossIconList.assign(std::begin(bossIcons), std::end(bossIcons));
    }
    static std::shared_ptr<engine::Sprite> Icon() {
        return engine::Sprite::Create(engine::Texture2D::Create(4, 4, {255, 255, 255, 255}));
    }
    BossUnit* AddBoss(int index, int stands) {
        auto* boss = GameObject::Create("Boss")->AddComponent<BossUnit>();
        boss->BossIndex = index;
        boss->MaxHp = boss->CurrHp = stands;
        map->CurrBoss = boss;
        return boss;
    }
    void Hit(BossUnit* boss) {
        // Health drops before the report, because the report carries no number and the frame reads
        // the boss.
        boss->CurrHp -= 1;
        frame->OnBossDamaged();
    }
};

TEST_F(BossHpFrameTest, EachHitOfAFourStandBossEasesTheGaugeDownAQuarterOverOneSecond) {
    BossUnit* boss = AddBoss(2, 4);
    // A leftover fill from an earlier floor; Init has to set it back to full.
    gauge->SetFillAmount(0.3f);
    frame->Init();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_EQ(icon->GetSprite(), bossIcons[1]);

    for (float target : {0.75f, 0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "to " << target);
        const float from = gauge->fillAmount();
        Hit(boss);
        // Out-quad: three quarters of the way at half time.
        RunFor(0.5f);
        EXPECT_NEAR(gauge->fillAmount(), from + (target - from) * 0.75f, 0.02f);
        // One frame more than the full second, so that rounding cannot leave the ease just short
        // of its end.
        RunFor(0.5f + Frame);
        EXPECT_FLOAT_EQ(gauge->fillAmount(), target);
    }
}

// The second hit comes halfway through the ease from 1 to 0.75, at about 0.81. One frame later the
// gauge must still be near that value, without a jump to 0.75 or back to 1, and it ends at 2 of 4.
TEST_F(BossHpFrameTest, AHitDuringAnEaseStartsFromTheValueReached) {
    BossUnit* boss = AddBoss(1, 4);
    frame->Init();
    Hit(boss);
    RunFor(0.5f);
    const float reached = gauge->fillAmount();
    Hit(boss);
    RunFor(Frame);
    EXPECT_NEAR(gauge->fillAmount(), reached, 0.02f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.5f);
}

TEST_F(BossHpFrameTest, TheShownShareStaysWithinZeroAndOne) {
    struct Case {
        int CurrHp, MaxHp;
        float Fill;
    };
    // A maximum of zero or less gives an empty gauge, even for -2 of -4, whose plain quotient
    // would be 0.5. Six of four is cut from 1.5 to 1.
    const Case cases[] = {{3, 4, 0.75f},  {0, 0, 0.0f}, {5, 0, 0.0f},
                          {-2, -4, 0.0f}, {6, 4, 1.0f}, {-1, 4, 0.0f}};
    BossUnit* boss = AddBoss(1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.CurrHp << " of " << c.MaxHp);
        // Starts from a fill that no case expects, so a report that did nothing would fail.
        gauge->SetFillAmount(0.5f);
        boss->CurrHp = c.CurrHp;
        boss->MaxHp = c.MaxHp;
        frame->OnBossDamaged();
        RunFor(1.0f + Frame);
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.Fill);
    }
}

TEST_F(BossHpFrameTest, AFloorWithoutABossHidesTheFrameAndIgnoresHits) {
    BossUnit* boss = AddBoss(1, 4);
    frame->Init();
    Hit(boss);
    RunFor(0.5f);
    // Cleared with the ease half done, so a fill that still moved after Init would show that the
    // ease had not been stopped.
    map->CurrBoss.Reset();
    const float before = gauge->fillAmount();
    frame->Init(); // the next floor: the running ease goes too
    EXPECT_FALSE(root->ActiveSelf());
    frame->OnBossDamaged();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), before);
}

// Indices count from 1 and the list holds two icons, so 0 and -1 fall before it and 3 past it.
TEST_F(BossHpFrameTest, ABossIndexOutsideTheIconListShowsNoIcon) {
    for (int index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        // Set beforehand, so that null below means Init cleared the old icon.
        icon->SetSprite(bossIcons[0]);
        AddBoss(index, 4);
        frame->Init();
        EXPECT_EQ(icon->GetSprite(), nullptr);
        EXPECT_TRUE(root->ActiveSelf());
    }
}

} // namespace
