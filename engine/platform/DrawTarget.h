// The picture one frame is drawn into: an RGBA surface of the logical screen size with SDL's software
// renderer on it, so every video driver gives the same pixels. Owned by the platform and shared with
// the engine's frame drawer, which holds it weakly.
#pragma once

#include "engine/platform/FrameImage.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/TextureCache.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class DrawTarget {
public:
    // Nullptr (and the log says why) when the surface or renderer cannot be made.
    static std::shared_ptr<DrawTarget> Create(int width, int height);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }
    SDL_Renderer* GetRenderer() const { return renderer_; }
    TextureCache& Textures() { return *textures_; }
    TextRenderer& GetText() { return *text_; }

    // The pixels drawn so far (top row first).
    FrameImage Capture() const;
    // Writes the picture as a PNG; false (and logged) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    DrawTarget() = default;
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
};

} // namespace engine
