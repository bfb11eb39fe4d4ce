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
    std::string Font = "DejaVuSans";
    int FontSize = 14;
    float LineSpacing = 1.0f;
    bool Bold = false;
};

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    // Size in canvas units of the text laid out in one block (lines split on '\n').
    using Measurer = std::function<Vector2(const TextStyle& style, std::string_view text)>;

    const std::string& GetText() const { return text_; }
    void SetText(std::string t);
    const TextStyle& Style() const { return style_; }
    int FontSize() const { return style_.FontSize; }
    void SetFontSize(int size);
    const std::string& Font() const { return style_.Font; }
    void SetFont(std::string name);
    void SetLineSpacing(float spacing);
    void SetBold(bool on);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool RichText = true;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;

    // The platform's measurer for every text; an empty one restores the estimate.
    static void SetMeasurer(Measurer m);
    Vector2 Measure() const;
    float PreferredWidth() const { return Measure().x; }
    float PreferredHeight() const { return Measure().y; }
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
