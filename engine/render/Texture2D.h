// An RGBA8 image made in code; row 0 is the bottom row, like texture coordinates.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    // Sizes below 1 become 1. All pixels start as `fill`.
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});
    static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = {0, 0, 0, 0}) {
        return std::make_shared<Texture2D>(width, height, fill);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    TextureWrapMode WrapMode() const { return wrapMode_; }
    // Clamp by default: generated sprites must not bleed their opposite edge into their border.
    void SetWrapMode(TextureWrapMode m) { wrapMode_ = m; }
    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode m) { filterMode_ = m; }

    // Coordinates outside the image are clamped or wrapped by the wrap mode.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color::FromColor32(GetPixel32(x, y)); }
    // Writes outside the image are ignored.
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, c.ToBytes()); }
    void SetPixel32(int x, int y, Color32 c);
    void Fill(Color32 c);
    // Normalised coordinates; texel centres sit at (i + 0.5) / size.
    Color GetPixelBilinear(float u, float v) const;

    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Replaces every pixel; a vector of the wrong size is ignored (returns false).
    bool SetPixels32(std::vector<Color32> pixels);
    // Marks the pixels uploaded; the drawer re-reads a texture whose version changed.
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }

private:
    int Index(int x, int y) const;

    int width_;
    int height_;
    std::string name_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
};

} // namespace engine
