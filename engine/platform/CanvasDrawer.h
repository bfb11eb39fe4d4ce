// Draws the user interface: every graphic of the UI system's draw list, back to front, from its
// generated mesh (images of every type, custom graphics) or, for texts, from SDL_ttf lines, with the
// graphic's tint and its canvas groups' alpha.
#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/platform/SceneDrawer.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SoftwareTriangleFiller;
class Text;
class TextRenderer;
class TextureCache;

class CanvasDrawer {
public:
    // Untextured meshes go through the filler when there is one.
    void Draw(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text,
              const std::vector<UISystem::DrawEntry>& list, int screenHeight,
              SoftwareTriangleFiller* filler = nullptr);
    // Graphics drawn in the last Draw.
    int LastGraphicCount() const { return drawn_; }

private:
    // Maps a point of the graphic's local space to frame pixels; false when it cannot be seen.
    struct Mapping {
        Matrix4x4 LocalToWorld;
        bool ThroughCamera = false; // otherwise an overlay: world units are screen pixels
        ViewProjection View;
        float ScreenHeight = 0;
        bool Map(Vector3 local, SDL_FPoint& out) const;
    };
    void DrawMesh(SDL_Renderer* renderer, TextureCache& textures, Graphic& g, const Mapping& map,
                  Color multiplier, SoftwareTriangleFiller* filler);
    void DrawText(SDL_Renderer* renderer, TextRenderer& text, Text& t, const Mapping& map, Color multiplier);

    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    int drawn_ = 0;
};

} // namespace engine
