// The picture one frame is drawn into and the renderer that draws it. Owned by the platform and shared
// with the engine's frame drawer, which holds it weakly. Two kinds, drawn with the same calls:
// - offscreen (headless runs, tests, screenshots of them): an RGBA surface of the logical screen size
//   with SDL's software renderer on it, so every machine and video driver gives the same pixels;
// - a window's: the window's own renderer, accelerated where the machine has one and SDL's software
//   renderer where it has not, drawing into a texture of the logical screen size that Present scales
//   into the window.
#pragma once

#include "engine/platform/FrameImage.h"
#include "engine/platform/SoftwareTriangleFiller.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/TextureCache.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;

namespace engine {

class DrawTarget {
public:
    // Offscreen; nullptr (and the log says why) when the surface or renderer cannot be made.
    static std::shared_ptr<DrawTarget> Create(int width, int height);
    // On the window; nullptr (logged) when neither an accelerated nor the software renderer starts.
    static std::shared_ptr<DrawTarget> CreateForWindow(SDL_Window* window, int width, int height);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Renderer* GetRenderer() const { return renderer_; }
    TextureCache& Textures() { return *textures_; }
    TextRenderer& GetText() { return *text_; }
    // Fills untextured triangles into the offscreen frame faster than SDL does; none on a window.
    SoftwareTriangleFiller* Filler() { return filler_.get(); }

    // SDL's name of the renderer ("software", "opengl", ...) and whether it draws on graphics hardware.
    const std::string& RendererName() const { return rendererName_; }
    bool Accelerated() const { return accelerated_; }
    bool OnWindow() const { return frame_ != nullptr; }

    // Hands everything drawn so far to the renderer. A GL renderer's driver starts filling it at once
    // (on its own threads, for a driver on the CPU) while the caller prepares the next part; the
    // software renderer has filled it already.
    void Submit();

    // Pixel size of the window's drawing area (the logical size offscreen).
    void OutputSize(int& w, int& h) const;
    // Shows the frame drawn so far in the window, scaled into `where` (output pixels) on black.
    // Nothing offscreen.
    void Present(const SDL_Rect& where);

    // The pixels drawn so far (top row first).
    FrameImage Capture() const;
    // Writes the picture as a PNG; false (and logged) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    DrawTarget() = default;
    // Fonts and textures for the renderer, and its name.
    void Finish();

    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr; // offscreen
    SDL_Texture* frame_ = nullptr;   // on a window
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool accelerated_ = false;
    void (*glFlush_)() = nullptr; // a GL renderer's
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SoftwareTriangleFiller> filler_;
};

} // namespace engine
