// A captured frame: RGBA bytes, top row first, with PNG output and pixel reads for tests.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FrameImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba; // width * height * 4

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    // x from the left, y from the top; outside the image gives transparent black.
    Color32 At(int x, int y) const;
    // Writes an opaque RGB PNG; false (and logged) when it cannot.
    bool WritePng(const std::string& path) const;
    // Reads a PNG written by WritePng (or any 8-bit PNG); an empty image when it cannot.
    static FrameImage ReadPng(const std::string& path);
};

} // namespace engine
