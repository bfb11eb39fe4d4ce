/*
 * Builds a stage list by hand, with a grid, rows, a row template and a scroll tween, and checks
 * how it fills and moves. A test calls Build, picks the stage and sub-stage in the shared data,
 * then calls Init: true starts scroll mode, false leaves the list still. Frames and Seconds then
 * move time on, and the rows, arrow and grid position are read back. Table text is replaced before
 * Build, because Build calls Start.
 */
#include "MenusFixture.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SubStageInfoItem.h"

#include <string>
#include <vector>

namespace {

using menus_test::MenusTest;

struct StageInfoFrameTest : MenusTest {
    StageInfoFrame* frame = nullptr;
    engine::RectTransform* grid = nullptr;
    // Counts rows from both the scene and the template, so names run Row0, Row1 and on without
    // repeating.
    int made = 0;

    SubStageInfoItem* MakeRow(engine::Transform* parent) {
        auto* rt = engine::RectTransform::Create("Row" + std::to_string(made++));
        rt->GetTransform().SetParent(parent, false);
        auto* row = rt->GetGameObject().AddComponent<SubStageInfoItem>();
        row->GoSupply = Child(&rt->GetGameObject(), "Supply");
        row->ImgSupply = row->GoSupply->AddComponent<engine::Image>();
        row->GoFloor = Child(&rt->GetGameObject(), "Floor");
        engine::GameObject* icon = Child(&rt->GetGameObject(), "Battle");
        icon->AddComponent<engine::Image>();
        auto* battle = icon->AddComponent<VelmoraTweenColor>();
        // The highlight tests lean on this length: a highlight that starts at 1 s is finished by
        // 1.5 s.
        battle->Duration = 0.5f;
        battle->Loop = 1;
        row->DctColorBattle = battle;
        return row;
    }

    // A map with `rows` rows in its scene and a row template for more.
    void Build(int rows) {
        Start();
        auto* root = engine::RectTransform::Create("StageInfo");
        frame = root->GetGameObject().AddComponent<StageInfoFrame>();
        grid = engine::RectTransform::Create("Grid", root);
        // The height of 50 fits no test's list, so a later height of 280 can only come from the
        // frame resizing the grid.
        grid->SetSizeDelta({300, 50});
        auto* layout = grid->GetGameObject().AddComponent<engine::GridLayoutGroup>();
        layout->CellSize = {300, 60};
        layout->Spacing = {0, 10};
        layout->Padding.top = 5;
        layout->Padding.bottom = 5;
        frame->RectTrfGridGroup = grid;
        auto* move = grid->GetGameObject().AddComponent<VelmoraTweenPosition>();
        move->Loop = 1;
        frame->DctPositionFrame = move;
        frame->ScrollTime = 0.5f;
        frame->TxtStage = Add<engine::Text>(&root->GetGameObject(), "Title");
        frame->ImgScrollBtn = Add<engine::Image>(&root->GetGameObject(), "Arrow");
        for (int i = 0; i < rows; ++i) frame->SubItemList.emplace_back(MakeRow(&grid->GetTransform()));
        // Rows made on demand go through MakeRow too, so they carry the same parts as the scene
        // rows. The lambda holds this and must not outlive the fixture.
        frame->RowTemplate = ObjectTemplate("Row", [this](engine::Transform* parent) {
            return &MakeRow(parent)->GetGameObject();
        });
    }

    // Walks the grid's children, not SubItemList, so an index in the result is the row's place in
    // the layout. Hidden rows and children without a SubStageInfoItem are left out.
    std::vector<SubStageInfoItem*> ShownRows() const {
        std::vector<SubStageInfoItem*> rows;
        for (int i = 0; i < grid->GetTransform().ChildCount(); ++i)
            if (auto* row = grid->GetTransform().GetChild(i)->GetGameObject().GetComponent<SubStageInfoItem>();
                row && row->GetGameObject().ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    // The colour is read from the Image beside the tween, which is what the player would see, not
    // from the tween's own settings.
    static engine::Color FloorColor(const SubStageInfoItem& row) {
        return row.DctColorBattle->GetComponent<engine::Image>()->GetColor();
    }
};

TEST_F(StageInfoFrameTest, RowsShowStateIconAndColourOfEachSubStage) {
    Build(2);
    data->SetCurrStage(3); // F1/S1/F2/F3
    // Sub-stages count from 1, so 3 is F2, at index 2 of the rows; the two before it are complete.
    data->SetCurrSubStage(3);
    frame->Init(false);
    EXPECT_EQ(frame->TxtStage->GetText(), "STAGE\n3");
    const std::vector<SubStageInfoItem*> rows = ShownRows();
    // Two rows come from the scene and two from the template. The assertion stops the test before
    // the loop could index past a shorter list.
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        SubStageState State;
        bool Supply;
        engine::Color Color;
    };
    const Expect expected[] = {{SubStageState::Complete, false, hud->ColorSubStageBefore},
                               {SubStageState::Complete, true, hud->ColorSubStageBefore},
                               {SubStageState::Current, false, hud->ColorSubStageNext},
                               {SubStageState::InComplete, false, hud->ColorSubStageNext}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SubStageInfoItem& row = *rows[i];
        EXPECT_EQ(row.State(), expected[i].State);
        EXPECT_EQ(row.GoSupply->ActiveSelf(), expected[i].Supply);
        EXPECT_EQ(row.GoFloor->ActiveSelf(), !expected[i].Supply);
        EXPECT_EQ(row.DctColorBattle->GetGameObject().ActiveSelf(), !expected[i].Supply);
        // A supply row carries its colour on the supply image; the other rows carry it on the
        // battle icon, which a supply row hides.
        if (expected[i].Supply)
            EXPECT_EQ(row.ImgSupply->GetColor(), expected[i].Color);
        else
            EXPECT_EQ(FloorColor(row), expected[i].Color);
    }
    // The current row lights up after 1 s, over its tween; without scrolling nothing folds.
    Seconds(0.9f);
    EXPECT_EQ(FloorColor(*rows[2]), hud->ColorSubStageNext);
    // This brings the time to 1.7 s, past the 1 s wait and the 0.5 s tween.
    Seconds(0.8f);
    EXPECT_EQ(FloorColor(*rows[2]), hud->ColorSubStageCurrent);
    EXPECT_EQ(grid->AnchoredPosition().y, 0.0f);
}

TEST_F(StageInfoFrameTest, RowPoolGrowsForLongStagesAndHidesTheRest) {
    // Five, three and no sub-stages in turn make the pool grow, shrink in use and empty.
    tables["Tarnwick.TableStage"] = R"({"1": {"STAGE_INDEX": 1, "SUB_STAGES": "F1/S1/F2/S2/F3"},
                                        "2": {"STAGE_INDEX": 2, "SUB_STAGES": "F1/F2/F3"},
                                        "3": {"STAGE_INDEX": 3, "SUB_STAGES": ""}})";
    Build(2);
    frame->Init(false);
    // The two scene rows are joined by three from the template.
    EXPECT_EQ(frame->SubItemList.size(), 5u);
    EXPECT_EQ(ShownRows().size(), 5u);
    data->SetCurrStage(2);
    frame->Init(false);
    EXPECT_EQ(frame->SubItemList.size(), 5u) << "made rows are kept";
    EXPECT_EQ(ShownRows().size(), 3u);
    // The shown rows follow the hidden ones, in sub-stage order.
    const int children = grid->GetTransform().ChildCount();
    // With five children and three shown, indexes 0 and 1 are hidden and 2 to 4 are active.
    for (int i = 0; i < children; ++i)
        EXPECT_EQ(grid->GetTransform().GetChild(i)->GetGameObject().ActiveSelf(), i >= children - 3) << i;
    // No sub-stages: every row hidden, and in scroll mode nothing moves.
    data->SetCurrStage(3);
    frame->Init(true);
    EXPECT_TRUE(ShownRows().empty());
    Seconds(0.1f);
    EXPECT_EQ(grid->AnchoredPosition().y, 0.0f);
}

TEST_F(StageInfoFrameTest, ScrollDropsTheListThenFoldsItAfterTheHighlight) {
    Build(4);
    data->SetCurrStage(3);
    data->SetCurrSubStage(1);
    frame->Init(true);
    // Four rows of 60 with spacing 10 and paddings 5 and 5.
    EXPECT_FLOAT_EQ(grid->SizeDelta().y, 280.0f);
    // The tween starts one full list height away from rest: y 280 is folded and y 0 is unfolded.
    EXPECT_FLOAT_EQ(frame->DctPositionFrame->StartPosition.y, 280.0f);
    EXPECT_TRUE(frame->IsUnfolded());
    EXPECT_TRUE(frame->IsAutoScroll);
    EXPECT_EQ(frame->ImgScrollBtn->GetSprite(), pools->ResUITexBundle.SprArrowUpIcon);
    EXPECT_FLOAT_EQ(frame->DctPositionFrame->Duration, 0.5f);
    // Outlasts the 0.5 s scroll, so the list is at rest before the highlight begins at 1 s.
    Seconds(0.6f);
    EXPECT_NEAR(grid->AnchoredPosition().y, 0.0f, 0.01f);
    // Highlight from 1 s over 0.5 s, then the fold over the full scroll time.
    Seconds(1.0f);
    // At 1.6 s the highlight is over and the fold has only begun, so the flag and the arrow change
    // when the fold starts, not when it ends.
    EXPECT_FALSE(frame->IsUnfolded());
    EXPECT_EQ(frame->ImgScrollBtn->GetSprite(), pools->ResUITexBundle.SprArrowDownIcon);
    Seconds(0.6f);
    EXPECT_NEAR(grid->AnchoredPosition().y, 280.0f, 0.01f);
}

TEST_F(StageInfoFrameTest, PressingTheArrowReversesFromWhereTheListIsAndCancelsTheFold) {
    Build(4);
    data->SetCurrStage(3);
    frame->Init(true);
    // Part of the way down (the ease overshoots later, so read where it stands).
    Frames(3);
    const float y = grid->AnchoredPosition().y;
    ASSERT_GT(y, 0.0f);
    ASSERT_LT(y, 280.0f);
    frame->OnClickScrollControl();
    EXPECT_FALSE(frame->IsAutoScroll);
    EXPECT_FALSE(frame->IsUnfolded());
    // The time shrinks with the distance left, which keeps the speed even. At y 210, 70 of 280
    // remain, giving 0.5 * 70 / 280 = 0.125 s.
    EXPECT_NEAR(frame->DctPositionFrame->Duration, 0.5f * (280.0f - y) / 280.0f, 1e-4f);
    Seconds(0.6f);
    EXPECT_NEAR(grid->AnchoredPosition().y, 280.0f, 0.01f);
    // No automatic fold or unfold follows the highlight.
    Seconds(1.5f);
    EXPECT_NEAR(grid->AnchoredPosition().y, 280.0f, 0.01f);
    EXPECT_FALSE(frame->IsUnfolded());
    // On the result screen (no scroll) the arrow does nothing.
    frame->Init(false);
    frame->OnClickScrollControl();
    EXPECT_FALSE(frame->IsUnfolded());
}

TEST_F(StageInfoFrameTest, ANegativeScrollTimeIsTakenAsZero) {
    Build(4);
    // Set before Init, which works out the tween's duration from it.
    frame->ScrollTime = -1.0f;
    data->SetCurrStage(3);
    frame->Init(true);
    EXPECT_FLOAT_EQ(frame->DctPositionFrame->Duration, 0.0f);
    // With no duration the list needs no scroll time, so it already rests at 0 after 0.1 s.
    Seconds(0.1f);
    EXPECT_NEAR(grid->AnchoredPosition().y, 0.0f, 0.01f);
}

} // namespace
