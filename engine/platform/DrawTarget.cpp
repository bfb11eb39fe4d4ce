#include "engine/platform/DrawTarget.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::shared_ptr<DrawTarget> DrawTarget::Create(int width, int height) {
    std::shared_ptr<DrawTarget> t(new DrawTarget());
    t->width_ = width;
    t->height_ = height;
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->surface_) {
        Log::Error("The frame surface ({}x{}) could not be made: {}", width, height, SDL_GetError());
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        Log::Error("The software renderer could not start: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    t->textures_ = std::make_unique<TextureCache>(t->renderer_);
    t->text_ = std::make_unique<TextRenderer>(t->renderer_, STEALTH_FONT_DIR);
    return t;
}

DrawTarget::~DrawTarget() {
    // Textures belong to the renderer: free them before it.
    text_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

FrameImage DrawTarget::Capture() const {
    FrameImage image;
    if (!surface_) return image;
    image.Width = width_;
    image.Height = height_;
    image.Rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&image.Rgba[static_cast<size_t>(y) * static_cast<size_t>(width_) * 4],
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
    SDL_UnlockSurface(surface_);
    return image;
}

bool DrawTarget::SavePng(const std::string& path) const {
    return Capture().WritePng(path);
}

} // namespace engine
