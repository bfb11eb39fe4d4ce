// A sprite drawn over the rect: stretched (simple), nine-sliced with its border kept at size, tiled, or
// filled to an amount along a direction or round a centre.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Drawn instead of sprite while set.
    const std::shared_ptr<Sprite>& OverrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);

    Type GetType() const { return type_; }
    void SetType(Type t);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    // Points with a sprite alpha below this do not take pointers (0 takes the whole rect).
    float AlphaHitTestMinimumThreshold = 0.0f;

    // Sprite pixels per canvas unit: the sprite's, times the multiplier, over the canvas's reference.
    float PixelsPerUnit() const;
    bool HasBorder() const;
    // The sprite's size in canvas units (0 without a sprite).
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Sizes the rect to the sprite.
    void SetNativeSize();

    std::shared_ptr<Texture2D> MainTexture() const override;
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect(bool keepAspect) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace engine
