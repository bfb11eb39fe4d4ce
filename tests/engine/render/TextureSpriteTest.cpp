/*
 * Checks how textures read and write pixels at and beyond their edges, and how sprites derive
 * pivot, texture coordinates and bounds from a pixel rect. Bad sizes and rects are fitted to
 * something usable, while a sprite without a texture is refused.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Texture2D, PixelsOutsideAreClampedOrWrapped) {
    Texture2D tex(2, 2);
    tex.SetPixel32(0, 0, {10, 0, 0, 255});
    tex.SetPixel32(1, 0, {20, 0, 0, 255});
    tex.SetPixel32(0, 1, {30, 0, 0, 255});
    tex.SetPixel32(1, 1, {40, 0, 0, 255});
    // If the write were clamped instead, it would land on pixel (1, 1) and turn the 40 expected
    // below into 99.
    tex.SetPixel32(5, 5, {99, 99, 99, 99}); // ignored

    struct Case {
        int X, Y;
        uint8_t Clamped, Repeated;
    };
    // Take (-3, -1): clamping gives pixel (0, 0), which is 10, and wrapping gives (1, 1), which is
    // 40. The % operator yields -1 for -3 % 2 in C++, so wrapping has to bring negative remainders
    // back into range.
    for (Case c : {Case{0, 0, 10, 10}, Case{-1, 0, 10, 20}, Case{2, 1, 40, 30}, Case{3, 3, 40, 40},
                   Case{-3, -1, 10, 40}}) {
        tex.SetWrapMode(TextureWrapMode::Clamp);
        EXPECT_EQ(tex.GetPixel32(c.X, c.Y).r, c.Clamped) << c.X << "," << c.Y;
        tex.SetWrapMode(TextureWrapMode::Repeat);
        EXPECT_EQ(tex.GetPixel32(c.X, c.Y).r, c.Repeated) << c.X << "," << c.Y;
    }
}

TEST(Texture2D, BilinearReadBlendsNeighbouringTexelCentres) {
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, Color::Black());
    tex.SetPixel(1, 0, Color::White());
    struct Case {
        float U, Expected;
    };
    // Texel centres at u = 0.25 and 0.75; clamped beyond them.
    for (Case c : {Case{0.25f, 0.0f}, Case{0.5f, 0.5f}, Case{0.625f, 0.75f}, Case{0.75f, 1.0f},
                   Case{0.0f, 0.0f}, Case{1.0f, 1.0f}})
        EXPECT_NEAR(tex.GetPixelBilinear(c.U, 0.5f).r, c.Expected, 1e-5f) << c.U;
    EXPECT_NEAR(tex.GetPixelBilinear(0.5f, 0.5f).a, 1.0f, 1e-5f);
}

TEST(Texture2D, ZeroSizeBecomesOnePixel) {
    // Zero and negative sizes are raised to 1, and SetPixels32 then accepts exactly one entry.
    Texture2D tex(0, -3);
    EXPECT_EQ(tex.Width(), 1);
    EXPECT_EQ(tex.Height(), 1);
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(4)));
    EXPECT_TRUE(tex.SetPixels32(std::vector<Color32>(1, Color32{1, 2, 3, 4})));
    EXPECT_EQ(tex.GetPixel32(0, 0).b, 3);
}

TEST(Sprite, KeepsRectBorderPivotAndUnits) {
    auto tex = Texture2D::Create(64, 32);
    auto sprite = Sprite::Create(tex, Rect(16, 0, 32, 32), {0.25f, 0.5f}, 16.0f, Vector4(4, 5, 6, 7));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Texture(), tex);
    EXPECT_EQ(sprite->GetRect(), Rect(16, 0, 32, 32));
    EXPECT_EQ(sprite->Border(), Vector4(4, 5, 6, 7));
    // The pivot goes in as a fraction of the rect and comes out in pixels: 0.25 * 32 = 8 and 0.5 *
    // 32 = 16.
    EXPECT_EQ(sprite->Pivot(), Vector2(8, 16));
    EXPECT_EQ(sprite->UvRect(), Rect(0.25f, 0, 0.5f, 1));
    const Bounds b = sprite->GetBounds();
    // 32 pixels at 16 per unit make 2 units. Bounds are measured from the pivot, so the centre
    // sits (0.5 - 0.25) * 2 = 0.5 to the right.
    EXPECT_EQ(b.Size(), Vector3(2, 2, 0));
    EXPECT_EQ(b.Center, Vector3(0.5f, 0, 0));
}

TEST(Sprite, RectAndBorderAreFittedIntoTheTexture) {
    LogCapture log;
    auto sprite = Sprite::Create(Texture2D::Create(10, 10), Rect(5, -5, 10, 10), {0.5f, 0.5f}, 0.0f,
                                 Vector4(4, -1, 4, 9));
    ASSERT_NE(sprite, nullptr);
    // The rect spans 5 to 15 across and -5 to 5 up; cut to the 10 by 10 texture, 5 by 5 remains.
    EXPECT_EQ(sprite->GetRect(), Rect(5, 0, 5, 5));
    // Borders are fitted to the clipped rect: left keeps 4, which leaves 5 - 4 = 1 for right;
    // bottom rises from -1 to 0, and top drops from 9 to 5.
    EXPECT_EQ(sprite->Border(), Vector4(4, 0, 1, 5));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "clipped"));
}

TEST(Sprite, NoTextureGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no texture"));
}
