// Base of everything drawn on a canvas: colour, raycast target, and a mesh that subclasses fill from
// the rect in OnPopulateMesh. The mesh is rebuilt lazily when marked dirty or when the rect changes.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <utility>

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;
    // Graphics alive in the process: the most one refresh can draw.
    static size_t LiveCount();

    Color GetColor() const { return color_; }
    void SetColor(Color c);
    // Hit by pointers (the event system looks only at these).
    bool RaycastTarget = true;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* GetCanvas() const;
    // The material asset it draws with, shared by every graphic given the same one (its keywords are
    // the asset's); none by default.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    // The texture the mesh's uvs read; nullptr draws plain white.
    virtual std::shared_ptr<Texture2D> MainTexture() const { return nullptr; }

    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() {}
    void SetAllDirty() { SetVerticesDirty(); }
    // The mesh in the graphic's local space, rebuilt first when needed.
    const UIMesh& GetMesh();

    // Whether a screen point that falls in the rect hits this graphic (subclasses may cut holes).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // The rect the mesh covers (the rect transform's rect).
    Rect GetPixelAdjustedRect() const;

    // The tint a transition lays over the colour (multiplied in at draw time), faded over duration
    // seconds of unscaled or scaled time; 0 applies it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    Color TintColor() const { return tint_; }
    // What the drawer multiplies the vertex colours by: the tint with the canvas groups' alpha.
    Color DrawMultiplier() const;
    // Position in the draw order of the last refresh (higher is on top), -1 when not drawn.
    int Depth() const { return depth_; }

    void OnEnable() override { SetAllDirty(); }

protected:
    // Fills vh with the mesh; the default is one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend class UISystem;
    void AdvanceTint(float unscaledDt, float scaledDt);

    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    bool verticesDirty_ = true;
    uint64_t meshRectVersion_ = 0;
    UIMesh mesh_;
    VertexHelper scratch_;
    Color tint_ = Color::White();
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    float tintDuration_ = 0, tintElapsed_ = 0;
    bool tintUnscaled_ = true;
    int depth_ = -1;
};

} // namespace engine
