/*
 * Renders three sliced bars and a counting label without a window, saves the frame as a PNG and
 * checks single pixels of the image read back. Each bar lies over a track of another colour, so a
 * pixel tells whether its spot is filled. Layout positions are measured from the screen's middle
 * with y upwards, and small helpers turn them into image columns and rows. The label is caught
 * partway through its count and compared with the counter's own value.
 */
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "game/core/CommonUtil.h"
#include "game/ui/widgets/SlicedFilledImage.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace {

using engine::Color32;

// Fill and track differ by 0.7 in green, about 178 of 255, so the tolerance of 2 used below cannot
// confuse them.
constexpr engine::Color FillColor{0.2f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color TrackColor{0.15f, 0.15f, 0.35f, 1.0f};
constexpr int BarWidth = 400;
constexpr int BarHeight = 40;

// The largest gap in any one colour channel; alpha is ignored.
int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A white sprite with a grey frame 4 pixels wide, so the slices show.
std::shared_ptr<engine::Sprite> FramedSprite() {
    auto texture = engine::Texture2D::Create(24, 12, {255, 255, 255, 255});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            if (x < 4 || x >= 20 || y < 4 || y >= 8) texture->SetPixel32(x, y, {150, 150, 150, 255});
    texture->Apply();
    // The borders match the 4-pixel frame, so the frame falls wholly in the slices that keep their
    // size and only the white middle stretches.
    return engine::Sprite::Create(texture, 100.0f, engine::Vector4(4, 4, 4, 4));
}

// The position is relative to the parent, so a bar placed at {0, 0} lies centred on its track.
engine::RectTransform* Place(const char* name, engine::RectTransform* parent, engine::Vector2 pos,
                             engine::Vector2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

TEST(WidgetScreenshot, BarsAtTheirFillsAndACountingTextMidCount) {
    engine::PlatformOptions options;
    options.Headless = true;
    auto platform = std::make_unique<engine::Platform>(options);
    ASSERT_TRUE(platform->Start());
    auto engine = std::make_unique<engine::Engine>();
    platform->Attach(*engine);

    engine::RectTransform* root = engine::RectTransform::Create("Canvas");
    root->GetGameObject().AddComponent<engine::Canvas>();
    const std::shared_ptr<engine::Sprite> sprite = FramedSprite();
    const float fills[] = {0.0f, 0.37f, 1.0f};
    const float rows[] = {300, 200, 100}; // bar centres above the screen's middle
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* track = Place("Track", root, {0, rows[i]}, {BarWidth, BarHeight});
        track->GetGameObject().AddComponent<engine::Image>()->SetColor(TrackColor);
        auto* bar = Place("Bar", track, {0, 0}, {BarWidth, BarHeight})->GetGameObject().AddComponent<SlicedFilledImage>();
        bar->SetSprite(sprite);
        bar->SetColor(FillColor);
        bar->SetFillAmount(fills[i]);
    }
    engine::RectTransform* labelRt = Place("Gold", root, {0, -100}, {400, 80});
    auto* label = labelRt->GetGameObject().AddComponent<engine::Text>();
    label->SetFontSize(56);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* counter = labelRt->GetGameObject().AddComponent<VelmoraTweenNumberText>();
    counter->TxtValue = engine::Handle<engine::Text>(label);
    // The count lasts 2 seconds and only 60 frames are run, so the picture is taken before it
    // ends.
    counter->TweenValueChange(0, 5000, 2.0f, 0, {}, {}, false);
    platform->Run(*engine, 60);

    const std::string png = "widgets_screenshot.png"; // kept in the test's build folder to look at
    ASSERT_TRUE(platform->SaveScreenshot(png));
    const engine::FrameImage frame = engine::FrameImage::ReadPng(png);
    // The pixel sums below rely on this size: 360 and 640 are its middle. A mismatch ends the test
    // before wrong pixels are read.
    ASSERT_EQ(frame.Width, 720);
    ASSERT_EQ(frame.Height, 1280);

    const Color32 fill = FillColor.ToBytes(), track = TrackColor.ToBytes();
    const int left = 360 - BarWidth / 2;
    // Image rows count downwards from the top, so a centre 300 above the middle is row 340, and
    // -100 is row 740.
    const auto row = [](float centre) { return 640 - static_cast<int>(centre); };
    // A share of the bar's width becomes a column: 0.35 is 160 + 140 = 300, just short of the 0.37
    // fill's end at 308.
    const auto at = [&](float share, float centre) { return frame.At(left + static_cast<int>(share * BarWidth), row(centre)); };
    // Empty bar: the track all along.
    EXPECT_LE(Diff(at(0.1f, rows[0]), track), 2);
    EXPECT_LE(Diff(at(0.5f, rows[0]), track), 2);
    // 0.37: filled to just before 148 pixels, the track after.
    EXPECT_LE(Diff(at(0.2f, rows[1]), fill), 2);
    EXPECT_LE(Diff(at(0.35f, rows[1]), fill), 2);
    EXPECT_LE(Diff(at(0.4f, rows[1]), track), 2);
    // Full bar: filled to the right end, its 4-pixel frame kept at size on every side.
    EXPECT_LE(Diff(at(0.95f, rows[2]), fill), 2);
    // The sprite's grey multiplied by the fill colour: red 51 * 150 / 255 gives 30. The division
    // truncates, which the tolerance of 3 below allows for.
    const Color32 edge{static_cast<uint8_t>(fill.r * 150 / 255), static_cast<uint8_t>(fill.g * 150 / 255),
                       static_cast<uint8_t>(fill.b * 150 / 255), 255};
    const int top = row(rows[2]) - BarHeight / 2, bottom = top + BarHeight - 1;
    // Each side is probed 1 pixel in, on the frame, and all but the right also 6 pixels in, past
    // it. A frame stretched with the 12-pixel sprite to 40 would be about 13 pixels thick and fail
    // the inner probes.
    for (auto [x, y, onFrame] : {std::tuple{360, top + 1, true}, std::tuple{360, top + 6, false},
                                 std::tuple{360, bottom - 1, true}, std::tuple{360, bottom - 6, false},
                                 std::tuple{left + 1, 540, true}, std::tuple{left + 6, 540, false},
                                 std::tuple{left + BarWidth - 2, 540, true}})
        EXPECT_LE(Diff(frame.At(x, y), onFrame ? edge : fill), 3) << x << "," << y;

    // The count is under way and its label drawn with the value it holds.
    EXPECT_GT(counter->GetValue(), 1000);
    EXPECT_LT(counter->GetValue(), 4000);
    EXPECT_EQ(label->GetText(), CommonUtil::FormatKM(counter->GetValue()));
    int white = 0;
    // Scans the label's own 400 by 80 box, rows 700 to 779, which no bar overlaps.
    for (int y = row(-100) - 40; y < row(-100) + 40; ++y)
        for (int x = 160; x < 560; ++x)
            if (Diff(frame.At(x, y), {255, 255, 255, 255}) <= 8) ++white;
    EXPECT_GT(white, 200) << "digits drawn";

    // The engine goes before the platform it is attached to, the reverse of the order they were
    // made in.
    engine.reset();
    platform.reset();
}

} // namespace
