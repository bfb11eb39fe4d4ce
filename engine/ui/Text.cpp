/*
 * Holds a text's content and style, measures it and places its block inside the rect. Setters mark
 * the vertices dirty so that the graphic is rebuilt. Measure asks the installed measurer, or the
 * estimate when there is none, and TextBlockRect aligns the block by that size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

// A local static is built on first use, so a measurer can be installed even during static
// initialisation.
Text::Measurer& CurrentMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}

// Half an em per character (code point), one line height per line.
Vector2 Estimate(const TextStyle& style, std::string_view text) {
    if (text.empty()) return Vector2::Zero();
    int lines = 1, column = 0, widest = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
        if ((ch & 0xC0) != 0x80) widest = std::max(widest, ++column);
    }
    const float size = static_cast<float>(style.FontSize);
    // At size 14 and spacing 1, "ab\ncde" has a widest line of 3 and two lines, giving 21 by 28.
    return {0.5f * size * static_cast<float>(widest), size * style.LineSpacing * static_cast<float>(lines)};
}

} // namespace

void Text::SetMeasurer(Measurer m) {
    CurrentMeasurer() = std::move(m);
}

Vector2 Text::Measure() const {
    return CurrentMeasurer() ? CurrentMeasurer()(style_, text_) : Estimate(style_, text_);
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (size == style_.FontSize) return;
    style_.FontSize = size;
    SetVerticesDirty();
}

void Text::SetFont(std::string name) {
    style_.Font = std::move(name);
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    style_.LineSpacing = spacing;
    SetVerticesDirty();
}

void Text::SetBold(bool on) {
    style_.Bold = on;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}

Rect Text::TextBlockRect() const {
    const Rect r = GetPixelAdjustedRect();
    const Vector2 size = Measure();
    // The anchor's value is read as row times 3 plus column: 5 is column 2, row 1, so fx = 1 and
    // fy = 0.5.
    const int a = static_cast<int>(alignment_);
    const float fx = static_cast<float>(a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f; // 1 upper, 0.5 middle, 0 lower
    // A block larger than the rect makes the spare space negative, so centred text overhangs both
    // sides equally.
    return Rect(r.x + (r.Width - size.x) * fx, r.y + (r.Height - size.y) * fy, size.x, size.y);
}

} // namespace engine
