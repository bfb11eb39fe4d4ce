/*
 * Checks the geometry, sizes and hit test of a nine-slice image that can be filled from any of
 * four sides. The fixture places a 100 x 20 bar on a canvas, and the tests change its sprite,
 * fill, shear or size and then call GetMesh, which returns the mesh built for the current state.
 * MeshBounds, MeshArea and HasVertexAt reduce that mesh to numbers, so most tests need not know
 * the order of its vertices. Positions are local to the bar, from -50 to 50 across and -10 to 10
 * up.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Dir = SlicedFilledImage::FillDirection;

struct SlicedFilledImageTest : ::testing::Test {
    engine::Engine engine;
    engine::RectTransform* root = nullptr;
    SlicedFilledImage* image = nullptr;

    void SetUp() override {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        root = engine::RectTransform::Create("Canvas");
        root->GetGameObject().AddComponent<engine::Canvas>();
        engine::RectTransform* rt = engine::RectTransform::Create("Bar", root);
        rt->SetSizeDelta({100, 20});
        image = rt->GetGameObject().AddComponent<SlicedFilledImage>();
        engine::Canvas::ForceUpdateCanvases();
    }
    // A 60 x 30 sprite whose border takes 20 pixels left and right and 4 at the bottom and top.
    static std::shared_ptr<engine::Sprite> Bordered() {
        auto texture = engine::Texture2D::Create(60, 30, {255, 255, 255, 255});
        return engine::Sprite::Create(texture, 100.0f, engine::Vector4(20, 4, 20, 4));
    }
    struct Bounds {
        // The limits start inside out, so the first vertex replaces all four. An empty mesh leaves
        // them that way, with xMin above xMax.
        float xMin = std::numeric_limits<float>::max(), xMax = -std::numeric_limits<float>::max();
        float yMin = std::numeric_limits<float>::max(), yMax = -std::numeric_limits<float>::max();
    };
    Bounds MeshBounds() {
        Bounds b;
        for (const engine::UIVertex& v : image->GetMesh().Vertices) {
            b.xMin = std::min(b.xMin, v.Position.x);
            b.xMax = std::max(b.xMax, v.Position.x);
            b.yMin = std::min(b.yMin, v.Position.y);
            b.yMax = std::max(b.yMax, v.Position.y);
        }
        return b;
    }
    // Adds up half the cross product of each triangle. The absolute value makes winding
    // irrelevant, and overlapping triangles count twice, so together with the bounds a matching
    // area rules out both gaps and overlaps.
    float MeshArea() {
        const engine::UIMesh& m = image->GetMesh();
        float area = 0;
        for (size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
            const engine::Vector3 a = m.Vertices[static_cast<size_t>(m.Indices[i])].Position;
            const engine::Vector3 b = m.Vertices[static_cast<size_t>(m.Indices[i + 1])].Position;
            const engine::Vector3 c = m.Vertices[static_cast<size_t>(m.Indices[i + 2])].Position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    bool HasVertexAt(float x, float y) {
        for (const engine::UIVertex& v : image->GetMesh().Vertices)
            if (std::abs(v.Position.x - x) < 1e-4f && std::abs(v.Position.y - y) < 1e-4f) return true;
        return false;
    }
};

TEST_F(SlicedFilledImageTest, FillAmountIsClampedAndAnUnchangedValueBuildsNothing) {
    // The comparison below is exact: a value in range is stored untouched, and NaN becomes 0.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0.0f}, {2.0f, 1.0f}, {0.37f, 0.37f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& [given, stored] : cases) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->fillAmount(), stored) << given;
    }
    image->SetFillAmount(0.5f);
    // Builds whatever is still pending, so that the count read next starts from a settled mesh.
    image->GetMesh();
    const int builds = image->MeshBuildCount();
    image->SetFillAmount(0.5f);
    // Right and a filled centre are the values already held, so these setters must not cause a
    // rebuild either.
    image->SetFillDirection(Dir::Right);
    image->SetFillCenter(true);
    image->GetMesh();
    EXPECT_EQ(image->MeshBuildCount(), builds);
    image->SetFillAmount(0.6f);
    image->GetMesh();
    EXPECT_EQ(image->MeshBuildCount(), builds + 1);
}

struct FillCase {
    Dir Direction;
    // The cut is measured from the side the fill starts at: Right gives -50 + 37 = -13, Left 50 -
    // 37 = 13, Up -10 + 7.4 = -2.6 and Down 10 - 7.4 = 2.6.
    float Cut; // where the mesh ends on the fill axis for a fill of 0.37
};

class EveryDirection : public SlicedFilledImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(EveryDirection, MeshCoversExactlyTheFilledShareWithItsBordersKept) {
    const FillCase& c = GetParam();
    image->SetSprite(Bordered());
    image->SetFillDirection(c.Direction);
    image->SetFillAmount(0.37f);
    const Bounds b = MeshBounds();
    // In each direction the edge where the fill starts must stay on the rect, and the opposite one
    // must sit at the cut.
    switch (c.Direction) {
    case Dir::Right:
        EXPECT_FLOAT_EQ(b.xMin, -50);
        EXPECT_NEAR(b.xMax, c.Cut, 1e-4f);
        break;
    case Dir::Left:
        EXPECT_NEAR(b.xMin, c.Cut, 1e-4f);
        EXPECT_FLOAT_EQ(b.xMax, 50);
        break;
    case Dir::Up:
        EXPECT_FLOAT_EQ(b.yMin, -10);
        EXPECT_NEAR(b.yMax, c.Cut, 1e-4f);
        break;
    case Dir::Down:
        EXPECT_NEAR(b.yMin, c.Cut, 1e-4f);
        EXPECT_FLOAT_EQ(b.yMax, 10);
        break;
    }
    // The share holds for the area too, 740 of 2000, although the cells being cut differ in size.
    EXPECT_NEAR(MeshArea(), 0.37f * 100 * 20, 0.05f);

    image->SetFillAmount(1);
    EXPECT_NEAR(MeshArea(), 100 * 20, 0.05f);
    EXPECT_EQ(image->GetMesh().Vertices.size(), 36u) << "nine cells";
    // The slices sit where the border puts them: 20 in from the sides, 4 from the bottom and top.
    EXPECT_TRUE(HasVertexAt(-30, -6));
    EXPECT_TRUE(HasVertexAt(30, 6));
}

INSTANTIATE_TEST_SUITE_P(Directions, EveryDirection,
                         ::testing::Values(FillCase{Dir::Right, -13}, FillCase{Dir::Left, 13},
                                           FillCase{Dir::Up, -2.6f}, FillCase{Dir::Down, 2.6f}));

TEST_F(SlicedFilledImageTest, HalfFillKeepsTheLeftColumnCutsTheCentreAndSkipsTheRight) {
    image->SetSprite(Bordered());
    image->SetFillAmount(0.5f);
    const engine::UIMesh& m = image->GetMesh();
    ASSERT_EQ(m.Vertices.size(), 24u) << "two columns of three cells";
    // The centre column is cut at (0.5 - 0.2) / 0.6 of its width, its texture likewise.
    float centreRight = -100, centreU = -1;
    // Twelve vertices belong to the left column, so the centre column's three cells start at 12.
    // Offset 2 in each group of four is a corner on the cell's right side.
    for (size_t q = 12; q < 24; q += 4) {
        centreRight = std::max(centreRight, m.Vertices[q + 2].Position.x);
        centreU = std::max(centreU, m.Vertices[q + 2].Uv0.x);
    }
    EXPECT_NEAR(centreRight, 0.0f, 1e-4f);
    // The centre slice covers texture pixels 20 to 40 of 60. Cut halfway it ends at pixel 30,
    // which is a u of 0.5, so the picture is cropped and not squeezed.
    EXPECT_NEAR(centreU, (20 + 20 * 0.5f) / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m.Vertices[2].Position.x, -30.0f) << "the left column is whole";
    EXPECT_EQ(m.Indices.size(), 36u);
}

TEST_F(SlicedFilledImageTest, EmptyAndCentrelessFills) {
    image->SetSprite(Bordered());
    // Below about a thousandth the fill counts as empty, so no sliver of a border is drawn.
    image->SetFillAmount(0.0009f);
    EXPECT_TRUE(image->GetMesh().Vertices.empty());
    image->SetFillAmount(1);
    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().Vertices.size(), 32u) << "the eight border cells";
    // The missing centre cell is 60 wide and 12 high once the borders are taken off, which leaves
    // 2000 - 720 = 1280.
    EXPECT_NEAR(MeshArea(), 100 * 20 - 60 * 12, 0.05f);
}

TEST_F(SlicedFilledImageTest, SpriteWithoutBorderIsOneQuadOverTheRect) {
    image->SetSprite(engine::Sprite::Create(engine::Texture2D::Create(8, 8, {255, 255, 255, 255})));
    image->SetFillAmount(0.25f);
    ASSERT_EQ(image->GetMesh().Vertices.size(), 4u);
    const Bounds b = MeshBounds();
    EXPECT_FLOAT_EQ(b.xMin, -50);
    EXPECT_FLOAT_EQ(b.xMax, -25);
    EXPECT_FLOAT_EQ(b.yMin, -10);
    EXPECT_FLOAT_EQ(b.yMax, 10);
    // The texture is cut at the same quarter as the rect.
    EXPECT_FLOAT_EQ(image->GetMesh().Vertices[2].Uv0.x, 0.25f);
}

TEST_F(SlicedFilledImageTest, ShearLeansAboutTheMiddleAndSkipsAnEmptyRect) {
    image->SetSprite(Bordered());
    image->shearY = 45;
    // The shear angles are plain fields, so writing one does not mark the mesh as outdated; that
    // has to be done by hand.
    image->SetVerticesDirty();
    // The tangent of 45 degrees is 1, so a vertex moves by its full distance from the middle: 10
    // at the top and bottom here, 50 at the left and right edges below.
    EXPECT_TRUE(HasVertexAt(-50 + 10, 10)) << "the top moves right by half the height";
    EXPECT_TRUE(HasVertexAt(-50 - 10, -10));
    image->shearY = 0;
    image->shearX = 45;
    image->SetVerticesDirty();
    EXPECT_TRUE(HasVertexAt(50, 10 + 50)) << "the right edge moves up by half the width";
    EXPECT_TRUE(HasVertexAt(-50, -10 - 50));

    // The 45 degree shear is still set, yet the top stays at 10. Nothing marks the mesh here, so
    // the resize alone has to bring the rebuild.
    image->GetRectTransform()->SetSizeDelta({0, 20});
    EXPECT_EQ(MeshBounds().yMax, 10.0f) << "a rect of no width is not sheared";
}

TEST_F(SlicedFilledImageTest, WithoutASpriteItIsAPlainQuadNeverSheared) {
    image->SetColor(engine::Color(1, 0, 0, 1));
    image->shearY = 30;
    image->SetFillAmount(0.2f);
    ASSERT_EQ(image->GetMesh().Vertices.size(), 4u);
    // The right edge is still at 50 with a fill of 0.2: without a sprite the fill is ignored as
    // well as the shear.
    EXPECT_TRUE(HasVertexAt(50, 10));
    EXPECT_EQ(image->GetMesh().Vertices[0].Color, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(image->MainTexture(), nullptr);
}

TEST_F(SlicedFilledImageTest, SizesAndPixelsPerUnit) {
    // Zero is raised to 0.01, which keeps the border sizes, divided by this number, finite.
    image->SetPixelsPerUnitMultiplier(0);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
    image->SetPixelsPerUnitMultiplier(2);
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 2.0f);
    EXPECT_FALSE(image->hasBorder());
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    image->SetSprite(Bordered());
    EXPECT_TRUE(image->hasBorder());
    // The preferred size is what the borders alone need: 20 + 20 pixels across and 4 + 4 up, at 2
    // pixels per unit. The sprite's 60 x 30 does not enter into it.
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 40 / 2.0f);
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 8 / 2.0f);
}

TEST_F(SlicedFilledImageTest, BordersThatDoNotFitShrinkToTheRect) {
    image->SetSprite(Bordered());
    image->GetRectTransform()->SetSizeDelta({20, 20});
    // 20 + 20 of border in a rect 20 wide: each side takes half.
    EXPECT_TRUE(HasVertexAt(0, -6));
    image->GetRectTransform()->SetSizeDelta({0, 20});
    EXPECT_NO_FATAL_FAILURE(image->GetMesh()); // start equals end on the fill axis
}

TEST_F(SlicedFilledImageTest, HitTestFollowsTheFillAndTheAlphaThreshold) {
    image->SetSprite(Bordered());
    // The fill covers screen x from 310 to 340, so 320 lies inside it and 400 does not.
    image->SetFillAmount(0.3f);
    // The bar sits centred on the screen: (360, 640) is its middle, 50 either side.
    const engine::Vector2 left(320, 640), right(400, 640);
    EXPECT_TRUE(image->Raycast(right, nullptr)) << "threshold 0: the whole rect";
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(image->Raycast(left, nullptr));
    EXPECT_FALSE(image->Raycast(right, nullptr)) << "outside the fill";
    // No alpha reaches 1.5, so even a point inside the fill misses.
    image->alphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(image->Raycast(left, nullptr));
    image->alphaHitTestMinimumThreshold = 0.5f;
    image->SetSprite(nullptr);
    // With no sprite there is no alpha to test, and the threshold and fill no longer narrow the
    // hit area.
    EXPECT_TRUE(image->Raycast(right, nullptr));
}

TEST_F(SlicedFilledImageTest, ASpriteWithoutTextureDrawsNothingAndSaysSo) {
    // The capture has to be in place before the mesh is built, because it is then that the warning
    // can be written.
    engine::LogCapture log;
    // The sprite is constructed directly because the case needs a null texture with an otherwise
    // usable rect.
    image->SetSprite(std::make_shared<engine::Sprite>(nullptr, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f),
                                                      100.0f, engine::Vector4::Zero()));
    EXPECT_TRUE(image->GetMesh().Vertices.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no texture"));
}

} // namespace
