// A string drawn in a font over the rect. Glyphs are drawn and measured by the platform layer through
// the measurer hook; without one, a fixed-advance estimate is used so layouts still work headless.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct TextStyle {
    std::string font = "DejaVuSans";
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool bold = false;
};

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    // Size in canvas units of the text laid out in one block (lines split on '\n').
    using Measurer = std::function<Vector2(const TextStyle& style, std::string_view text)>;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    const TextStyle& style() const { return style_; }
    int fontSize() const { return style_.fontSize; }
    void SetFontSize(int size);
    const std::string& font() const { return style_.font; }
    void SetFont(std::string name);
    void SetLineSpacing(float spacing);
    void SetBold(bool on);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The platform's measurer for every text; an empty one restores the estimate.
    static void SetMeasurer(Measurer m);
    Vector2 Measure() const;
    float preferredWidth() const { return Measure().x; }
    float preferredHeight() const { return Measure().y; }
    // Where the text block sits inside the rect (local space), by the alignment.
    Rect TextBlockRect() const;

protected:
    // Glyph quads come from the platform's drawer; the graphic itself adds no vertices.
    void OnPopulateMesh(VertexHelper&) override {}

private:
    std::string text_;
    TextStyle style_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

} // namespace engine
