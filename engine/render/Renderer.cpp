/*
 * Manages material slots and looks up the values to draw with. Two parallel lists hold each slot's
 * material and whether it is this renderer's own copy; they must change together. Copies are made
 * only when a caller asks for an editable material.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
        return;
    }
    // Only the first slot changes. Clearing the flag makes the next GetMaterial() copy again, even
    // if m was itself an instance.
    materials_[0] = std::move(m);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), false);
}

// Replaces a shared material with a copy, at most once per assignment; empty slots stay empty. The
// slot must be within the list.
void Renderer::InstanceSlot(size_t slot) {
    if (!materials_[slot] || owned_[slot]) return;
    auto copy = Material::CreateCopy(*materials_[slot]);
    copy->SetName(materials_[slot]->Name() + " (Instance)");
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) return nullptr;
    InstanceSlot(0);
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::Materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        InstanceSlot(i);
    return materials_;
}

// A slot beyond the list or without a material is no error: the lookup falls through to the
// fallback.
Color Renderer::ResolveColor(std::string_view name, size_t slot, Color fallback) const {
    if (auto c = block_.FindColor(name)) return *c;
    if (slot < materials_.size() && materials_[slot])
        if (auto c = materials_[slot]->Properties().FindColor(name)) return *c;
    return fallback;
}

Vector4 Renderer::ResolveVector(std::string_view name, size_t slot, Vector4 fallback) const {
    if (auto v = block_.FindVector(name)) return *v;
    if (slot < materials_.size() && materials_[slot])
        if (auto v = materials_[slot]->Properties().FindVector(name)) return *v;
    return fallback;
}

float Renderer::ResolveFloat(std::string_view name, size_t slot, float fallback) const {
    if (auto f = block_.FindFloat(name)) return *f;
    if (slot < materials_.size() && materials_[slot])
        if (auto f = materials_[slot]->Properties().FindFloat(name)) return *f;
    return fallback;
}

// A box of zero size at the object's position, for renderers that don't override it.
Bounds Renderer::GetBounds() const {
    return Bounds(GetTransform().Position(), Vector3::Zero());
}

} // namespace engine
