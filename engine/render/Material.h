// Surface description: shader name, named colours/floats/vectors/textures, keywords and render queue.
// Held by shared_ptr; renderers share one unless a renderer asks for its own instance.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/MaterialProperties.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    static constexpr int DefaultRenderQueue = 2000;

    explicit Material(std::string name = "Material", std::string shader = "Standard");
    static std::shared_ptr<Material> Create(std::string name = "Material", std::string shader = "Standard") {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }
    // A copy with its own values (the renderer's instance, or a variant made in code).
    static std::shared_ptr<Material> CreateCopy(const Material& source) {
        return std::make_shared<Material>(source);
    }
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }

    // "_Color"; white when never set.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // "_MainTex" with its tiling ("_MainTex_ST": scale in x, y, offset in z, w).
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // Colours read white, floats 0, vectors zero when never set.
    Color GetColor(std::string_view name) const { return props_.FindColor(name).value_or(Color::White()); }
    void SetColor(std::string_view name, Color c) { props_.SetColor(name, c); }
    float GetFloat(std::string_view name) const { return props_.FindFloat(name).value_or(0.0f); }
    void SetFloat(std::string_view name, float f) { props_.SetFloat(name, f); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int i) { props_.SetInt(name, i); }
    Vector4 GetVector(std::string_view name) const {
        return props_.FindVector(name).value_or(Vector4::Zero());
    }
    void SetVector(std::string_view name, Vector4 v) { props_.SetVector(name, v); }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return props_.FindTexture(name); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
        props_.SetTexture(name, std::move(t));
    }
    // Tiling of a texture property, kept as the vector "<name>_ST"; scale (1, 1) and offset 0 by default.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    bool HasProperty(std::string_view name) const { return props_.HasProperty(name); }
    const MaterialProperties& Properties() const { return props_; }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    const std::set<std::string, std::less<>>& ShaderKeywords() const { return keywords_; }

    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

private:
    Vector4 TilingOf(std::string_view name) const;

    std::string name_;
    std::string shader_;
    MaterialProperties props_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = DefaultRenderQueue;
};

} // namespace engine
