// The named layer table (0..31) and layer masks built from names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int Count = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static const std::string& LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Bits of the named layers; a name with no layer adds no bit and logs an error.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(uint32_t mask, int layer) {
        return layer >= 0 && layer < Count && (mask >> layer) & 1u;
    }

    static constexpr uint32_t Everything = 0xffffffffu;
};

} // namespace engine
