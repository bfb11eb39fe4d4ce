/*
 * Checks where a grid layout puts its children for several start corners, axes and constraints,
 * and after a change of sibling order. Each test gives its box a top-left pivot, so the cells'
 * local positions are measured from that corner, with y negative downwards. Positions are read
 * after Canvas::ForceUpdateCanvases, which runs the layout at once without an engine step.
 */
#include "UiFixture.h"

#include "engine/ui/GridLayoutGroup.h"

namespace engine {
namespace {

using GridLayoutTest = UiFixture;

// Centres of five 100 x 50 cells with spacing (10, 20) and padding 5 in a 330-wide box whose top-left
// corner is the origin; three cells fit across.
TEST_F(GridLayoutTest, PlacesCellsFromTheStartCornerAlongTheStartAxis) {
    using G = GridLayoutGroup;
    struct Case {
        G::Corner corner;
        G::Axis axis;
        G::Constraint constraint;
        std::vector<Vector2> centres;
    };
    // Column 0 is centred at 5 + 100 / 2 = 55, and each further column adds 100 + 10; rows go down
    // by 50 + 20.
    const float c0 = 55, c1 = 165, c2 = 275; // x centres of columns
    const float r0 = -30, r1 = -100;         // y centres of rows
    // Centres are listed in cell order. With LowerLeft the first cell goes to the lower of the two
    // used rows, not to the bottom of the 400-high box. The last case has two columns, so its
    // fifth cell opens a third row at -100 - 70 = -170.
    const Case cases[] = {
        {G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         {{c0, r0}, {c1, r0}, {c2, r0}, {c0, r1}, {c1, r1}}},
        {G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         {{c2, r0}, {c1, r0}, {c0, r0}, {c2, r1}, {c1, r1}}},
        {G::Corner::LowerLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         {{c0, r1}, {c1, r1}, {c2, r1}, {c0, r0}, {c1, r0}}},
        {G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         {{c0, r0}, {c0, r1}, {c1, r0}, {c1, r1}, {c2, r0}}},
        {G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         {{c0, r0}, {c1, r0}, {c0, r1}, {c1, r1}, {c0, -170}}},
    };
    for (const Case& c : cases) {
        RectTransform* box = RectTransform::Create("grid", root);
        box->SetPivot({0, 1});
        // Padding leaves 320 of the 330, exactly three cells and two gaps: 3 * 100 + 2 * 10.
        box->SetSizeDelta({330, 400});
        auto* grid = box->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->CellSize = {100, 50};
        grid->Spacing = {10, 20};
        grid->Padding = {5, 5, 5, 5};
        grid->StartCorner = c.corner;
        grid->StartAxis = c.axis;
        grid->ConstraintMode = c.constraint;
        // Set for every case, but the Flexible ones still expect three columns.
        grid->ConstraintCount = 2;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i)
            cells.push_back(RectTransform::Create("cell", box));
        Canvas::ForceUpdateCanvases();
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->GetRect().Size(), Vector2(100, 50));
            EXPECT_EQ(Vector2(cells[i]->GetTransform().LocalPosition()), c.centres[i])
                << "cell " << i << " corner " << int(c.corner) << " axis " << int(c.axis);
        }
        DestroyImmediate(&box->GetGameObject());
    }
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCellAndSiblingOrderIsCellOrder) {
    RectTransform* box = RectTransform::Create("grid", root);
    box->SetPivot({0, 1});
    box->SetSizeDelta({300, 300});
    auto* grid = box->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->CellSize = {100, 100};
    RectTransform* a = RectTransform::Create("a", box);
    RectTransform* b = RectTransform::Create("b", box);
    RectTransform* c = RectTransform::Create("c", box);
    b->GetGameObject().SetActive(false);
    // The order becomes c, a, b, so c gets the first cell and a the next, 100 to the right.
    c->GetTransform().SetAsFirstSibling();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Vector2(c->GetTransform().LocalPosition()), Vector2(50, -50));
    EXPECT_EQ(Vector2(a->GetTransform().LocalPosition()), Vector2(150, -50));
}

} // namespace
} // namespace engine
