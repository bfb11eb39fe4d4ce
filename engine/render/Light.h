// A light source kept as data for the drawer: kind, colour, intensity, range.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Point, Directional, Spot };
enum class LightShadows { None, Hard, Soft };

// The setters store what they are given without clamping, so code that reads a light has to cope
// with a negative intensity or range.
class Light : public Component {
public:
    LightType GetType() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float Range() const { return range_; }
    void SetRange(float r) { range_ = r; }
    float SpotAngle() const { return spotAngle_; }
    void SetSpotAngle(float a) { spotAngle_ = a; }
    LightShadows Shadows() const { return shadows_; }
    void SetShadows(LightShadows s) { shadows_ = s; }
    // All 32 bits start set, so the mask excludes nothing until a caller narrows it.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t m) { cullingMask_ = m; }

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> ActiveLights();

    // Enabling registers this object with RenderSettings and disabling takes it off again. The two
    // must stay paired, because ActiveLights calls through the listed pointers and would otherwise
    // reach a destroyed light.
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    uint32_t cullingMask_ = 0xffffffffu;
};

} // namespace engine
