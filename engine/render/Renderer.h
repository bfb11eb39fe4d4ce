// Base of everything drawn in the world: its materials (shared, or instanced on request), a property
// block of per-renderer overrides, and shadow, probe and sorting settings kept as data for the drawer.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume };
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };

class Renderer : public Component {
public:
    // The first material slot, never copied; setting it drops any instance made for that slot.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // This renderer's own copy of the first material, made on first access ("<name> (Instance)") and
    // kept until the slot is set again. Nullptr when the slot is empty.
    std::shared_ptr<Material> GetMaterial();
    // Assigns the first slot. The renderer does not take it as its own: a later GetMaterial() copies it,
    // so editing through GetMaterial() never changes an asset other renderers share.
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> Materials();
    // True when slot i holds a copy made by GetMaterial()/Materials().
    bool HasInstancedMaterial(size_t slot = 0) const { return slot < owned_.size() && owned_[slot]; }

    // Per-renderer overrides: the renderer stores a copy.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }
    // The value the drawer uses: the block's, else the slot's material's, else the fallback.
    Color ResolveColor(std::string_view name, size_t slot = 0, Color fallback = Color::White()) const;
    Vector4 ResolveVector(std::string_view name, size_t slot = 0, Vector4 fallback = Vector4::Zero()) const;
    float ResolveFloat(std::string_view name, size_t slot = 0, float fallback = 0.0f) const;

    ShadowCastingMode GetShadowCastingMode() const { return shadowCasting_; }
    void SetShadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool r) { receiveShadows_ = r; }
    LightProbeUsage GetLightProbeUsage() const { return lightProbes_; }
    void SetLightProbeUsage(LightProbeUsage u) { lightProbes_ = u; }
    ReflectionProbeUsage GetReflectionProbeUsage() const { return reflectionProbes_; }
    void SetReflectionProbeUsage(ReflectionProbeUsage u) { reflectionProbes_ = u; }
    bool AllowOcclusionWhenDynamic() const { return allowOcclusion_; }
    void SetAllowOcclusionWhenDynamic(bool a) { allowOcclusion_ = a; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    // Drawn this frame: enabled and on an active object.
    bool IsVisibleToDraw() const { return IsActiveAndEnabled(); }
    // World-space bounds of what it draws.
    virtual Bounds GetBounds() const;

private:
    void InstanceSlot(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    MaterialPropertyBlock block_;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    LightProbeUsage lightProbes_ = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbes_ = ReflectionProbeUsage::BlendProbes;
    bool allowOcclusion_ = true;
    int sortingOrder_ = 0;
};

} // namespace engine
