/*
 * Owns an SDL renderer together with the surface or texture it draws into, and the caches that
 * depend on that renderer. Both factories fill in the renderer first and then call Finish, which
 * builds the caches. Exactly one of surface_ and frame_ is set on a finished target, and later
 * calls choose their path by it. On a window, frame_ stays the current render target except inside
 * Present, which Capture relies on.
 */
#include "engine/platform/DrawTarget.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace engine {

std::shared_ptr<DrawTarget> DrawTarget::Create(int width, int height) {
    std::shared_ptr<DrawTarget> t(new DrawTarget());
    t->width_ = width;
    t->height_ = height;
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Returning early drops the only reference, so the destructor frees whatever was made up to
    // this point.
    if (!t->surface_) {
        Log::Error("The frame surface ({}x{}) could not be made: {}", width, height, SDL_GetError());
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        Log::Error("The software renderer could not start: {}", SDL_GetError());
        return nullptr;
    }
    t->Finish();
    return t;
}

std::shared_ptr<DrawTarget> DrawTarget::CreateForWindow(SDL_Window* window, int width, int height) {
    // The order is the preference: software is tried only after the accelerated renderer fails to
    // start or cannot draw into a frame texture.
    for (const Uint32 kind : {SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE}) {
        const char* what = kind == SDL_RENDERER_ACCELERATED ? "An accelerated" : "The software";
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            Log::Warning("{} renderer could not start on the window: {}", what, SDL_GetError());
            continue;
        }
        std::shared_ptr<DrawTarget> t(new DrawTarget());
        t->width_ = width;
        t->height_ = height;
        t->renderer_ = renderer;
        // The offscreen frame's format where the renderer has it (the software renderer then blends
        // to the same pixels), else the renderer's own first.
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
            std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) ==
                info.texture_formats + info.num_texture_formats)
            format = info.texture_formats[0];
        t->frame_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t->frame_ || SDL_SetRenderTarget(renderer, t->frame_) != 0) {
            Log::Warning("{} renderer cannot draw into a {}x{} frame: {}", what, width, height,
                         SDL_GetError());
            continue; // the target's destructor frees the renderer
        }
        // Without blending, Present copies the frame's colours as they are, whatever alpha drawing
        // has left in them.
        SDL_SetTextureBlendMode(t->frame_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t->frame_, SDL_ScaleModeLinear);
        t->Finish();
        return t;
    }
    Log::Error("No renderer could start on the window");
    return nullptr;
}

// Needs renderer_, and offscreen also surface_, to be set already: the surface decides whether the
// texture cache gets true as its second argument and whether a filler exists.
void DrawTarget::Finish() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name ? info.name : "";
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    // A prefix test, so names such as "opengles2" match as well. For other renderers glFlush_
    // stays null and Submit skips it.
    if (rendererName_.rfind("opengl", 0) == 0)
        glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(renderer_, surface_ != nullptr);
    text_ = std::make_unique<TextRenderer>(renderer_, STEALTH_FONT_DIR);
    if (surface_) filler_ = std::make_unique<SoftwareTriangleFiller>(renderer_, surface_);
}

DrawTarget::~DrawTarget() {
    // Textures belong to the renderer: free them before it.
    filler_.reset();
    text_.reset();
    textures_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // The software renderer draws into this surface, so the surface has to outlive it.
    if (surface_) SDL_FreeSurface(surface_);
}

void DrawTarget::Submit() {
    // SDL batches draw calls, so its queue must reach the driver before glFlush can push anything
    // on.
    SDL_RenderFlush(renderer_);
    if (glFlush_) glFlush_();
}

void DrawTarget::OutputSize(int& w, int& h) const {
    w = width_;
    h = height_;
    if (frame_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void DrawTarget::Present(const SDL_Rect& where) {
    if (!frame_) return;
    // A null target means the window itself. The clear paints the bars around `where` black.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &where);
    SDL_RenderPresent(renderer_);
    // Back to the frame texture, or the next frame's drawing and Capture would work on the window
    // instead.
    SDL_SetRenderTarget(renderer_, frame_);
}

FrameImage DrawTarget::Capture() const {
    FrameImage image;
    // With nothing to read, the result is the empty image, which WritePng refuses.
    if (!surface_ && !frame_) return image;
    image.Width = width_;
    image.Height = height_;
    image.Rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (frame_) {
        // The frame texture is the renderer's target outside Present.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Rgba.data(), width_ * 4) !=
            0) {
            Log::Error("The frame could not be read back: {}", SDL_GetError());
            return FrameImage{};
        }
        return image;
    }
    SDL_LockSurface(surface_);
    // Rows are copied one by one because a surface's pitch may exceed width * 4, while the image
    // is tightly packed.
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
