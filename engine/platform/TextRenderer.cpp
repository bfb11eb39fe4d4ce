/*
 * Measures, wraps and rasterises UTF-8 text, backed by one cache of open fonts and one of rendered
 * lines. Measuring and rendering both reach SDL_ttf through Font, which starts the library on
 * first use; a failure to start it or to open a font is remembered, and later calls get no font.
 * Render stamps a line with the current frame number, and EndFrame advances that number and frees
 * lines whose stamp is too old, so a returned line is not to be held across frames. Tag stripping
 * uses none of this state.
 */
#include "engine/platform/TextRenderer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MinPixelSize = 1;
constexpr int MaxPixelSize = 512;
// A line unused for this many frames is freed (counters change every frame).
constexpr uint64_t LineLifetimeFrames = 120;

// Only the characters of s are lowered, so tag must be given in lower case: "<B>x" matches "<b>".
bool StartsWithTag(std::string_view s, std::string_view tag) {
    if (s.size() < tag.size()) return false;
    for (size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != tag[i]) return false;
    return true;
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {}

// Fonts are closed before TTF_Quit, which must come last. The renderer must still exist here,
// because destroying it frees its textures as well.
TextRenderer::~TextRenderer() {
    for (auto& [key, line] : lines_)
        if (line.Value.Texture) SDL_DestroyTexture(line.Value.Texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

bool TextRenderer::Available() {
    return Font(14, false) != nullptr;
}

// A failure is final and is tested before anything else, so the error is logged once and not on
// each drawn line.
TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (failed_) return nullptr;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            Log::Error("Text cannot be drawn: SDL_ttf did not start: {}", TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    // Clamping before the key is built lets out-of-range sizes share an entry: 0 and -5 both
    // become 1, 900 becomes 512.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // Without a bold file the regular face is opened with a synthetic bold style and stored under
    // the bold key, so the fallback runs once per size.
    if (!font && bold) {
        font = TTF_OpenFont((fontDir_ + "/DejaVuSans.ttf").c_str(), pixelSize);
        if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    if (!font) {
        Log::Error("Text cannot be drawn: font {} did not open: {}", path, TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

// Without a font the pixel size stands in for the font height, so layouts still get a line height.
// A height of 17 with spacing 1.2 gives 20.4, rounded to 20.
int TextRenderer::LineHeight(int pixelSize, bool bold, float lineSpacing) {
    TTF_Font* font = Font(pixelSize, bold);
    const int h = font ? TTF_FontHeight(font) : pixelSize;
    return static_cast<int>(std::lround(static_cast<float>(h) * lineSpacing));
}

int TextRenderer::LineWidth(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || line.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf reads up to a terminating zero, which a view into a longer text lacks, hence the
    // copy.
    if (TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0;
    return w;
}

// A trailing newline counts as a further line: "a\n" is two lines high and as wide as "a".
Vector2 TextRenderer::Measure(std::string_view text, int pixelSize, bool bold, float lineSpacing) {
    if (text.empty()) return Vector2::Zero();
    int lines = 0, widest = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        widest = std::max(widest, LineWidth(line, pixelSize, bold));
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * LineHeight(pixelSize, bold, lineSpacing))};
}

// Unlike Measure, which reports zero size for empty text, this returns one empty line for it.
std::vector<std::string> TextRenderer::Layout(std::string_view text, int pixelSize, bool bold,
                                              float maxWidth) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (maxWidth <= 0 || static_cast<float>(LineWidth(para, pixelSize, bold)) <= maxWidth) {
            out.emplace_back(para);
        } else {
            // Greedy by words; a word wider than the line stays whole on its own line.
            std::string current;
            size_t i = 0;
            while (i < para.size()) {
                size_t next = para.find(' ', i);
                if (next == std::string_view::npos) next = para.size();
                const std::string_view word = para.substr(i, next - i);
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                // The joined candidate is measured whole, so spaces and kerning count. With room
                // for seven equal characters, "aaa bbb ccc" becomes "aaa bbb" and "ccc". The test
                // for an empty current keeps an overlong first word from pushing a blank line
                // ahead of itself.
                if (!current.empty() &&
                    static_cast<float>(LineWidth(candidate, pixelSize, bold)) > maxWidth) {
                    out.push_back(std::move(current));
                    current = std::string(word);
                } else {
                    current = std::move(candidate);
                }
                // Steps over the space; after the last word this passes the end and stops the
                // loop.
                i = next + 1;
            }
            out.push_back(std::move(current));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// The result refers to a map node, so adding other lines leaves it valid until EndFrame erases
// that entry.
const TextRenderer::Line& TextRenderer::Render(const std::string& line, int pixelSize, bool bold) {
    static const Line empty;
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    auto key = std::make_tuple(line, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.LastUsed = frame_;
        return it->second.Value;
    }
    CachedLine cached;
    cached.LastUsed = frame_;
    // Empty lines and failed renders are cached too, with a null texture, so they are not
    // attempted again while in use.
    TTF_Font* font = line.empty() ? nullptr : Font(pixelSize, bold);
    if (font) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            cached.Value.Texture = SDL_CreateTextureFromSurface(renderer_, s);
            cached.Value.Width = s->w;
            cached.Value.Height = s->h;
            SDL_FreeSurface(s);
            if (cached.Value.Texture) SDL_SetTextureBlendMode(cached.Value.Texture, SDL_BLENDMODE_BLEND);
        }
    }
    return lines_.emplace(std::move(key), cached).first->second.Value;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used in frame 10 is kept through 130 and freed at 131. LastUsed is never
        // ahead of frame_, so the unsigned difference cannot wrap.
        if (frame_ - it->second.LastUsed > LineLifetimeFrames) {
            if (it->second.Value.Texture) SDL_DestroyTexture(it->second.Value.Texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string TextRenderer::StripRichText(std::string_view text) {
    static constexpr std::string_view tags[] = {"<b>",    "</b>",    "<i>",     "</i>",
                                                "<size=", "</size>", "<color=", "</color>"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool skipped = false;
        if (text[i] == '<') {
            for (std::string_view tag : tags) {
                // Tags with a value match on their prefix and are then skipped through the next
                // '>', so "<size=20>Hi</size>" gives "Hi". A '<' that starts no listed tag, or has
                // no '>' after it, is copied as text.
                if (!StartsWithTag(text.substr(i), tag)) continue;
                const size_t close = text.find('>', i);
                if (close == std::string_view::npos) break;
                i = close + 1;
                skipped = true;
                break;
            }
        }
        if (!skipped) out.push_back(text[i++]);
    }
    return out;
}

} // namespace engine
