// The engine's drawing step: at the frame's draw phase it clears the frame, draws the world through
// every enabled camera (in depth order) and then every canvas, into the platform's draw target.
// Without a target (a plain headless engine) it does nothing.
#pragma once

#include "engine/platform/CanvasDrawer.h"
#include "engine/platform/DrawTarget.h"
#include "engine/platform/SceneDrawer.h"
#include "engine/scene/EngineSystem.h"

#include <memory>

namespace engine {

class FrameDrawer : public EngineSystem {
public:
    // After the UI system's refresh of the draw list.
    int Priority() const override { return 1000; }
    void Draw() override {
        if (drawEachFrame_) DrawFrame();
    }
    void EndFrame() override;

    void SetTarget(std::shared_ptr<DrawTarget> target) { target_ = target; }
    // Off: the draw phase draws nothing and frames are drawn only on demand (DrawFrame), for runs whose
    // frames nobody sees.
    void SetDrawEachFrame(bool on) { drawEachFrame_ = on; }
    std::shared_ptr<DrawTarget> Target() const { return target_.lock(); }

    // Draws the current state now (the draw phase calls it; benchmarks call it directly).
    void DrawFrame();
    int FramesDrawn() const { return framesDrawn_; }
    size_t LastTriangleCount() const { return triangles_; }
    int LastGraphicCount() const { return canvas_.LastGraphicCount(); }

private:
    void Collect();

    std::weak_ptr<DrawTarget> target_;
    SceneContents contents_;
    SceneDrawer scene_;
    CanvasDrawer canvas_;
    int framesDrawn_ = 0;
    bool drawEachFrame_ = true;
    size_t triangles_ = 0;
};

} // namespace engine
