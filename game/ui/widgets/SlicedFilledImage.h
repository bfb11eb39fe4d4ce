// The graphic behind every bar: a sprite drawn nine-sliced (corners at their size, edges and centre
// stretched), clipped to a fill amount along one of four directions, then sheared by two angles so a
// bar can lean.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

class SlicedFilledImage : public engine::Graphic {
public:
    // Right and Left fill along x from the left or the right edge; Up and Down along y from the bottom
    // or the top.
    enum class FillDirection : int { Right = 0, Left = 1, Up = 2, Down = 3 };

    // Degrees: shearX moves vertices vertically with their horizontal place, shearY horizontally with
    // their vertical place, both pivoting on the rect's middle.
    float shearX = 0.0f;
    float shearY = 0.0f;
    // Points with a sprite alpha below this do not take pointers; 0 takes the whole rect.
    float alphaHitTestMinimumThreshold = 0.0f;

    SlicedFilledImage();

    const std::shared_ptr<engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> value);
    // The sprite drawn: the override when set, else sprite.
    const std::shared_ptr<engine::Sprite>& overrideSprite() const { return drawnSprite(); }
    void SetOverrideSprite(std::shared_ptr<engine::Sprite> value);
    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value);
    float fillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1]; NaN reads as 0 (logged). The mesh is rebuilt only when the value changes.
    void SetFillAmount(float value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit: the sprite's (100 without one) times the multiplier over the
    // canvas's reference (100 without a canvas).
    float pixelsPerUnit() const;
    bool hasBorder() const;

    // Layout sizes: the sprite's borders in canvas units; nothing is flexible.
    float MinWidth() const { return 0.0f; }
    float MinHeight() const { return 0.0f; }
    float PreferredWidth() const;
    float PreferredHeight() const;
    float FlexibleWidth() const { return -1.0f; }
    float FlexibleHeight() const { return -1.0f; }

    std::shared_ptr<engine::Texture2D> MainTexture() const override;
    bool Raycast(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

    // Times the mesh has been built; a setter given its present value builds nothing.
    int MeshBuildCount() const { return meshBuilds_; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    const std::shared_ptr<engine::Sprite>& drawnSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SpriteChanged();
    void BuildSlicedFilledMesh(engine::VertexHelper& vh) const;
    void AddFilledQuad(engine::VertexHelper& vh, float xL, float yB, float xR, float yT, float uL, float vB,
                       float uR, float vT, float fill) const;
    // The sprite's border in canvas units fitted into the rect: scaled down when they do not fit.
    engine::Vector4 FitBorders(engine::Vector4 border, const engine::Rect& adjusted) const;
    void Shear(engine::VertexHelper& vh) const;

    std::shared_ptr<engine::Sprite> m_Sprite;
    std::shared_ptr<engine::Sprite> m_OverrideSprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    int meshBuilds_ = 0;
};
