/*
 * Keeps one process-wide table of 32 layer names, built on first use, and turns names into indexes
 * and bit masks; renaming a layer changes what later lookups resolve to.
 */
#include "engine/scene/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = [] {
        std::array<std::string, LayerMask::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, initially slot 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= Count) return empty;
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) return;
    Names()[layer] = std::move(name);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Error("Layer \"{}\" is not defined; it adds nothing to the mask.", n);
            continue;
        }
        // With the initial names, Default and UI give 1 | 32 = 33; the unsigned 1 keeps the shift
        // valid for layer 31.
        mask |= 1u << layer;
    }
    return mask;
}

} // namespace engine
