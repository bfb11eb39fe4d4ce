/*
 * Checks how text is split into lines, measured, rendered to cached textures and stripped of
 * markup. Expected widths and heights come from the renderer's own measurements, so the tests hold
 * for whatever font it uses.
 */
#include "engine/platform/TextRenderer.h"
#include "engine/platform/DrawTarget.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TextRendererTest : ::testing::Test {
    std::shared_ptr<DrawTarget> target = DrawTarget::Create(64, 64);
    // The renderer is reached through the target, so the reference is good only while target
    // lives.
    TextRenderer& text() { return target->GetText(); }
};

TEST_F(TextRendererTest, WrapsBetweenWordsToTheWidth) {
    ASSERT_TRUE(text().Available());
    const int word = text().LineWidth("alpha", 20, false);
    const float twoWords = static_cast<float>(text().LineWidth("alpha beta", 20, false));
    struct Case {
        const char* Text;
        float Width;
        std::vector<std::string> Lines;
    };
    // Width 0 turns wrapping off, but a newline still splits. A line exactly as wide as the limit
    // fits, and empty text gives one empty line, not none.
    const Case cases[] = {
        {"alpha beta gamma", 0, {"alpha beta gamma"}},
        {"alpha beta gamma", twoWords, {"alpha beta", "gamma"}},
        {"alpha beta gamma", static_cast<float>(word), {"alpha", "beta", "gamma"}},
        {"alpha\nbeta", 0, {"alpha", "beta"}},
        // A word wider than the line stays whole.
        {"alphabetagamma", static_cast<float>(word), {"alphabetagamma"}},
        {"", 0, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text().Layout(c.Text, 20, false, c.Width), c.Lines) << c.Text;
}

TEST_F(TextRendererTest, MeasuresLinesAndKeepsRenderedOnesWhileUsed) {
    const Vector2 one = text().Measure("Hello", 24, false, 1.0f);
    const Vector2 two = text().Measure("Hello\nHello", 24, false, 1.0f);
    EXPECT_GT(one.x, 24.0f);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    EXPECT_GT(text().Measure("Hello", 24, true, 1.0f).x, one.x); // bold is wider

    const TextRenderer::Line& line = text().Render("Hello", 24, false);
    ASSERT_NE(line.Texture, nullptr);
    EXPECT_EQ(line.Width, static_cast<int>(one.x));
    // The same texture pointer shows that the second call was answered from the cache.
    EXPECT_EQ(text().Render("Hello", 24, false).Texture, line.Texture);
    EXPECT_EQ(text().Render("", 24, false).Texture, nullptr);
    // Frames pass without the line being rendered again, so the cache lets it go; line must not be
    // read after this.
    for (int i = 0; i < 200; ++i)
        text().EndFrame();
    EXPECT_EQ(text().CachedLines(), 0u);
}

TEST(TextRenderer, StripsRichTextTags) {
    // Known tags go whatever their case, while unknown or unclosed ones and plain comparison signs
    // stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Gold</b> 100", "Gold 100"},
        {"<color=#ff0000>red</color> and <size=20>big</size>", "red and big"},
        {"<I>x</i>", "x"},
        {"a < b > c", "a < b > c"},
        {"<unknown>kept", "<unknown>kept"},
        {"<color=#fff", "<color=#fff"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(TextRenderer::StripRichText(in), out) << in;
}

} // namespace
} // namespace engine
