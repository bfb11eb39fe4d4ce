// Named shader values shared by materials and property blocks: colours, floats, vectors, textures.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Each kind of value has its own map, so one name can hold a colour and a float at once, and
// setting one leaves the other alone. The std::less<> comparators let lookups take a string_view
// without building a string; the setters do build one, for the key.
class MaterialProperties {
public:
    void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
    void SetFloat(std::string_view name, float f) { floats_[std::string(name)] = f; }
    // Kept as a float, so whole numbers beyond 2^24 can be rounded: 16777217 reads back as
    // 16777216. The value is found by FindFloat and HasFloat.
    void SetInt(std::string_view name, int i) { SetFloat(name, static_cast<float>(i)); }
    void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
    // Setting nullptr still creates an entry, so HasTexture then reports true.
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) { textures_[std::string(name)] = t; }

    std::optional<Color> FindColor(std::string_view name) const { return Find(colors_, name); }
    std::optional<float> FindFloat(std::string_view name) const { return Find(floats_, name); }
    std::optional<Vector4> FindVector(std::string_view name) const { return Find(vectors_, name); }
    // A null result means either no entry or an entry holding null; HasTexture tells the two
    // apart.
    std::shared_ptr<Texture2D> FindTexture(std::string_view name) const {
        return Find(textures_, name).value_or(nullptr);
    }
    bool HasColor(std::string_view name) const { return colors_.contains(name); }
    bool HasFloat(std::string_view name) const { return floats_.contains(name); }
    bool HasVector(std::string_view name) const { return vectors_.contains(name); }
    bool HasTexture(std::string_view name) const { return textures_.contains(name); }
    bool HasProperty(std::string_view name) const {
        return HasColor(name) || HasFloat(name) || HasVector(name) || HasTexture(name);
    }

    bool IsEmpty() const {
        return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
    }
    void Clear() {
        colors_.clear();
        floats_.clear();
        vectors_.clear();
        textures_.clear();
    }

    // These are references to the live maps, iterated in name order. Setting a new name or calling
    // Clear during a loop over them changes what is being walked.
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& Vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& Textures() const {
        return textures_;
    }

private:
    // Returns a copy of the value, so the result stays usable after the map changes; for a texture
    // the copy shares ownership.
    template <typename M>
    static std::optional<typename M::mapped_type> Find(const M& map, std::string_view name) {
        auto it = map.find(name);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

// Per-renderer overrides of material values; a renderer keeps a copy of the block it was given.
class MaterialPropertyBlock : public MaterialProperties {
public:
    // An unset colour reads as clear here, whereas Material falls back to white. Use FindColor to
    // tell an unset name from a stored clear colour.
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color::Clear()); }
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4::Zero()); }
};

} // namespace engine
