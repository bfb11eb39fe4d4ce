// Text through SDL_ttf with DejaVu Sans: fonts opened per pixel size, lines rendered once into white
// Textures (tinted when drawn) and kept while they are used, measurement for the UI's layouts, word
// wrapping and removal of rich-text tags.
#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRenderer {
public:
    struct Line {
        SDL_Texture* Texture = nullptr; // nullptr for an empty line
        int Width = 0;
        int Height = 0;
    };

    TextRenderer(SDL_Renderer* renderer, std::string fontDir);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the font files could not be opened (text is then not drawn; logged once).
    bool Available();

    // Size in pixels of the text at that pixel size, lines split on '\n' (tags not removed).
    Vector2 Measure(std::string_view text, int pixelSize, bool bold, float lineSpacing);
    // Pixel height of one line.
    int LineHeight(int pixelSize, bool bold, float lineSpacing);
    // Lines of the text, split on '\n' and, when maxWidth > 0, between words so each fits.
    std::vector<std::string> Layout(std::string_view text, int pixelSize, bool bold, float maxWidth);
    int LineWidth(std::string_view line, int pixelSize, bool bold);
    // The rendered line (cached); an empty texture for an empty line or a failure.
    const Line& Render(const std::string& line, int pixelSize, bool bold);
    // Drops lines not used for a while; called once per frame.
    void EndFrame();
    size_t CachedLines() const { return lines_.size(); }

    // The text without <b>, <i>, <size=..>, <color=..> tags and their closing forms.
    static std::string StripRichText(std::string_view text);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::string fontDir_;
    bool initialised_ = false;
    bool failed_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    struct CachedLine {
        Line Value;
        uint64_t LastUsed = 0;
    };
    std::map<std::tuple<std::string, int, bool>, CachedLine, std::less<>> lines_;
    uint64_t frame_ = 0;
};

} // namespace engine
