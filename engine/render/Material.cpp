/*
 * Handles texture tiling and keyword removal for a material. Scale and offset share one vector
 * property per texture, which TilingOf reads and the setters write back whole.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
std::string TilingName(std::string_view texture) {
    std::string n(texture);
    n += "_ST";
    return n;
}
} // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

Vector4 Material::TilingOf(std::string_view name) const {
    return props_.FindVector(TilingName(name)).value_or(Vector4(1.0f, 1.0f, 0.0f, 0.0f));
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Vector4 st = TilingOf(name);
    return {st.x, st.y};
}

// Reads the stored vector first so that the offset in z and w survives. On an untouched texture
// this writes the default offset of 0 along with the new scale.
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    const Vector4 st = TilingOf(name);
    props_.SetVector(TilingName(name), {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 st = TilingOf(name);
    return {st.z, st.w};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    const Vector4 st = TilingOf(name);
    props_.SetVector(TilingName(name), {st.x, st.y, offset.x, offset.y});
}

void Material::DisableKeyword(std::string_view keyword) {
    // Erasing a std::set entry directly by string_view needs C++23, hence the lookup first.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

} // namespace engine
