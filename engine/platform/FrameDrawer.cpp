/*
 * Draws one frame: clears the target, gathers the drawable components once, draws them through
 * each camera in order and puts the canvases on top. The component lists hold raw pointers and are
 * rebuilt on every DrawFrame, so they are not to be used between frames. The target is held weakly
 * and locked for the length of a call, so it cannot vanish halfway through a frame.
 */
#include "engine/platform/FrameDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

// Turns a y-up rect into SDL's y-down one: y 0 with height 100 in a frame 720 high starts at row
// 620. Edges are rounded instead of sizes, so views that share an edge leave no gap or overlap.
SDL_Rect ToSdlRect(const Rect& r, int screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.Width));
    const int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.y + r.Height));
    return SDL_Rect{x0, screenHeight - y1, x1 - x0, y1 - y0};
}

} // namespace

void FrameDrawer::Collect() {
    contents_.Clear();
    Engine::Instance().VisitObjects(
        [&](GameObject& o) {
            // A component goes into the first list whose type matches and into no other; other
            // types are passed over.
            for (const auto& c : o.Components()) {
                Component* p = c.get();
                if (auto* m = dynamic_cast<MeshRenderer*>(p))
                    contents_.Meshes.push_back(m);
                else if (auto* l = dynamic_cast<LineRenderer*>(p))
                    contents_.Lines.push_back(l);
                else if (auto* s = dynamic_cast<ParticleSystem*>(p))
                    contents_.Particles.push_back(s);
                else if (auto* li = dynamic_cast<Light*>(p))
                    contents_.Lights.push_back(li);
            }
            return true;
        },
        false);
}

void FrameDrawer::DrawFrame() {
    std::shared_ptr<DrawTarget> target = target_.lock();
    if (!target) return;
    SDL_Renderer* r = target->GetRenderer();
    const int h = target->Height();

    const std::vector<Camera*> cameras = Camera::CamerasInDrawOrder();
    const auto clears = [](const Camera& cam) {
        // A skybox camera is cleared to its background colour just like a solid one. Other flags
        // keep what earlier cameras drew.
        const CameraClearFlags flags = cam.ClearFlags();
        return flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
    };
    // A first camera clearing the whole frame clears it in the frame's own clear: one pass over the
    // pixels fewer, which a GL renderer feels.
    const Camera* clearsAll = nullptr;
    if (!cameras.empty() && clears(*cameras.front())) {
        const SDL_Rect rect = ToSdlRect(cameras.front()->PixelRect(), h);
        // Only a view covering the full target qualifies, as SDL_RenderClear ignores viewports and
        // would wipe the rest.
        if (rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= target->Width() && rect.y + rect.h >= h)
            clearsAll = cameras.front();
    }
    const Color32 frameBg =
        clearsAll ? clearsAll->BackgroundColor().WithAlpha(1.0f).ToBytes() : Color32{0, 0, 0, 255};
    // SDL_RenderFillRect respects a clip rectangle, so one left over from earlier drawing would
    // cut later fills.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, frameBg.r, frameBg.g, frameBg.b, 255);
    SDL_RenderClear(r);

    Collect();
    triangles_ = 0;
    for (Camera* cam : cameras) {
        // The camera whose colour went into the frame clear is not filled a second time.
        if (cam != clearsAll && clears(*cam)) {
            const Color32 bg = cam->BackgroundColor().WithAlpha(1.0f).ToBytes();
            const SDL_Rect rect = ToSdlRect(cam->PixelRect(), h);
            SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &rect);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        scene_.Draw(*target, *cam, contents_);
        triangles_ += scene_.LastTriangleCount();
        if (cam->Brightness() < 1.0f) {
            // The camera's darkening covers its own view; canvases drawn later are not darkened.
            const SDL_Rect rect = ToSdlRect(cam->PixelRect(), h);
            // Brightness 0.75 gives black at alpha 64, which leaves about three quarters of the
            // light.
            const auto shade = static_cast<uint8_t>(std::lround((1.0f - cam->Brightness()) * 255.0f));
            SDL_SetRenderDrawColor(r, 0, 0, 0, shade);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            SDL_RenderFillRect(r, &rect);
        }
    }
    if (UISystem* ui = Engine::Instance().FindSystem<UISystem>())
        canvas_.Draw(r, target->Textures(), target->GetText(), ui->DrawList(), h, target->Filler());
    target->Submit();
    ++framesDrawn_;
}

void FrameDrawer::EndFrame() {
    if (std::shared_ptr<DrawTarget> target = target_.lock()) {
        target->GetText().EndFrame();
        // The texture sweep runs only on every 300th engine frame, while the text renderer is told
        // of each one.
        if (Engine::Instance().FrameCount() % 300 == 0) target->Textures().Sweep();
    }
}

} // namespace engine
