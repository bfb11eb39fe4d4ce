/*
 * Checks the meshes that Image builds for its sliced, filled and aspect-keeping modes, and the
 * pixels of the generated sprites. Each mesh test changes the image and then asks for the mesh
 * again, so it also relies on a change causing a rebuild. The images are centred on the origin, so
 * a width of 200 runs from -100 to 100. Two helpers reduce a mesh to its grid lines and its area.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {
namespace {

struct ImageTest : UiFixture {
    Image* MakeImage(Vector2 size) {
        RectTransform* rt = Box("image", {0, 0}, size);
        return rt->GetGameObject().AddComponent<Image>();
    }
    // The set sorts the coordinates and drops repeats, so front and back give the extent and the
    // size gives the number of grid lines. Equality is exact: vertices on one line must have the
    // very same float.
    static std::vector<float> Distinct(const UIMesh& mesh, int axis) {
        std::set<float> values;
        for (const auto& v : mesh.Vertices)
            values.insert(axis == 0 ? v.Position.x : v.Position.y);
        return {values.begin(), values.end()};
    }
    static float Area(const UIMesh& mesh) {
        float area = 0;
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const Vector3 a = mesh.Vertices[size_t(mesh.Indices[i])].Position;
            const Vector3 b = mesh.Vertices[size_t(mesh.Indices[i + 1])].Position;
            const Vector3 c = mesh.Vertices[size_t(mesh.Indices[i + 2])].Position;
            // Half the absolute cross product is the triangle's area, whichever way it winds.
            // Overlapping triangles count twice, so a mesh that covers a spot twice shows up as
            // too large.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(ImageTest, SlicedImageKeepsItsBorderWhenResized) {
    Image* image = MakeImage({200, 100});
    image->SetSprite(SpriteShapes::RoundedRect(64, 64, 12));
    image->SetType(Image::Type::Sliced);
    for (Vector2 size : {Vector2(200, 100), Vector2(500, 40), Vector2(30, 300)}) {
        image->GetRectTransform()->SetSizeDelta(size);
        const UIMesh& mesh = image->GetMesh();
        EXPECT_EQ(mesh.Vertices.size(), 36u) << "nine quads";
        const auto xs = Distinct(mesh, 0), ys = Distinct(mesh, 1);
        // Four lines per axis bound three columns and three rows. At a width of 500 they lie at
        // -250, -238, 238 and 250: only the middle stretches.
        ASSERT_EQ(xs.size(), 4u);
        ASSERT_EQ(ys.size(), 4u);
        EXPECT_FLOAT_EQ(xs[1] - xs[0], 12) << size.x;
        EXPECT_FLOAT_EQ(xs[3] - xs[2], 12) << size.x;
        EXPECT_FLOAT_EQ(ys[1] - ys[0], 12) << size.y;
        EXPECT_FLOAT_EQ(xs[3] - xs[0], size.x);
        EXPECT_FLOAT_EQ(ys[3] - ys[0], size.y);
    }
}

TEST_F(ImageTest, SlicedBordersShrinkToFitATinyRectAndFollowPixelsPerUnit) {
    Image* image = MakeImage({10, 100});
    image->SetSprite(SpriteShapes::RoundedRect(64, 64, 12));
    image->SetType(Image::Type::Sliced);
    // Two borders of 12 need 24 units but the rect has 10, so each shrinks to 5. The inner lines
    // then fall together at 0, leaving -5, 0 and 5.
    auto xs = Distinct(image->GetMesh(), 0);
    EXPECT_FLOAT_EQ(xs.front(), -5);
    EXPECT_FLOAT_EQ(xs.back(), 5);
    EXPECT_EQ(xs.size(), 3u) << "the two borders meet in the middle";
    image->GetRectTransform()->SetSizeDelta({100, 100});
    image->SetPixelsPerUnitMultiplier(2);
    xs = Distinct(image->GetMesh(), 0);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 6) << "twice the pixels per unit halves the border";
}

TEST_F(ImageTest, FilledImageCoversItsAmountAlongTheMethod) {
    Image* image = MakeImage({200, 100});
    image->SetSprite(SpriteShapes::Square());
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float xMin, xMax, yMin, yMax;
    };
    // At an amount of 0.3 the fill is 60 of the 200 wide or 30 of the 100 high. Origin 0 starts at
    // the left or the bottom, origin 1 at the opposite side: -100 to -40 against 40 to 100.
    const Case linear[] = {
        {Image::FillMethod::Horizontal, 0, -100, -40, -50, 50},
        {Image::FillMethod::Horizontal, 1, 40, 100, -50, 50},
        {Image::FillMethod::Vertical, 0, -100, 100, -50, -20},
        {Image::FillMethod::Vertical, 1, -100, 100, 20, 50},
    };
    for (const Case& c : linear) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.3f);
        const auto xs = Distinct(image->GetMesh(), 0), ys = Distinct(image->GetMesh(), 1);
        EXPECT_NEAR(xs.front(), c.xMin, 1e-3f);
        EXPECT_NEAR(xs.back(), c.xMax, 1e-3f);
        EXPECT_NEAR(ys.front(), c.yMin, 1e-3f);
        EXPECT_NEAR(ys.back(), c.yMax, 1e-3f);
        EXPECT_NEAR(Area(image->GetMesh()), 0.3f * 200 * 100, 1e-1f);
    }
}

TEST_F(ImageTest, RadialFillSweepsItsAmountOfTheTurn) {
    Image* image = MakeImage({100, 100});
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector2 centre;
        float startDeg, range;
    };
    // Angles count counter-clockwise from the positive x axis, so 270 is straight down and 90
    // straight up. The half turn pivots on the middle of the bottom edge and the quarter turn on
    // the lower left corner. At 0.3 the sweeps are 108, 54 and 27 degrees.
    const Case cases[] = {
        {Image::FillMethod::Radial360, 0, {0, 0}, 270, 360},
        {Image::FillMethod::Radial360, 2, {0, 0}, 90, 360},
        {Image::FillMethod::Radial180, 0, {0, -50}, 180, 180},
        {Image::FillMethod::Radial90, 0, {-50, -50}, 90, 90},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(true);
        image->SetFillAmount(0.3f);
        const UIMesh& mesh = image->GetMesh();
        ASSERT_GE(mesh.Vertices.size(), 3u);
        // The first vertex is the pivot. The loop skips it, as it has no direction from itself.
        EXPECT_EQ(Vector2(mesh.Vertices[0].Position), c.centre);
        // Every vertex lies within the swept angle, clockwise from the start; the last one ends it.
        float furthest = 0;
        for (size_t i = 1; i < mesh.Vertices.size(); ++i) {
            const Vector2 d = Vector2(mesh.Vertices[i].Position) - c.centre;
            const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
            // The small offset keeps a vertex on the start line from wrapping to nearly 360
            // through rounding. For a start of 270, a vertex straight down has an atan2 of -90;
            // 360.001 wraps to 0.001 and comes out as 0.
            const float along = Mathf::Repeat(c.startDeg - angle + 1e-3f, 360.0f) - 1e-3f;
            EXPECT_LE(along, 0.3f * c.range + 1e-2f);
            furthest = std::max(furthest, along);
        }
        EXPECT_NEAR(furthest, 0.3f * c.range, 1e-2f);
    }
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetMesh().Vertices.empty());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image* image = MakeImage({200, 100});
    image->SetSprite(SpriteShapes::Circle(32));
    image->SetPreserveAspect(true);
    // The sprite is square, so the height of 100 is the limit and the width shrinks from 200 to
    // 100.
    const auto xs = Distinct(image->GetMesh(), 0);
    EXPECT_FLOAT_EQ(xs.front(), -50);
    EXPECT_FLOAT_EQ(xs.back(), 50);
}

TEST_F(ImageTest, ShapesHaveSoftEdgesAndSolidInsides) {
    const auto ring = SpriteShapes::Ring(64, 8);
    const auto& tex = *ring->Texture();
    EXPECT_EQ(tex.GetPixel32(32, 32).a, 0) << "hole";
    // This pixel lies about 28 from the centre, inside a line that is 8 wide at the rim of a 64
    // pixel ring.
    EXPECT_EQ(tex.GetPixel32(32, 4).a, 255) << "line";
    EXPECT_EQ(tex.GetPixel32(0, 0).a, 0) << "outside";
    const auto rounded = SpriteShapes::RoundedRect(40, 20, 6);
    // The border equals the corner radius, which keeps the rounded corners out of the part that
    // slicing stretches.
    EXPECT_EQ(rounded->Border(), Vector4(6, 6, 6, 6));
    EXPECT_EQ(rounded->Texture()->GetPixel32(0, 0).a, 0) << "cut corner";
    EXPECT_EQ(rounded->Texture()->GetPixel32(20, 0).a, 255) << "straight edge";
}

} // namespace
} // namespace engine
