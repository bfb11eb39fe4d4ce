/*
 * Reads pixels from a tightly packed RGBA image and converts it to and from PNG through the stb
 * libraries. Failures are logged and come back as false or an empty image.
 */
#include "engine/platform/FrameImage.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Color32 FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: in an image 10 wide, (3, 2) starts at byte 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    return {Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]};
}

bool FrameImage::WritePng(const std::string& path) const {
    if (IsEmpty()) {
        Log::Error("Screenshot {}: no frame to write", path);
        return false;
    }
    // Alpha is dropped, not blended, so blending leftovers in the frame cannot make the PNG
    // see-through.
    std::vector<uint8_t> rgb(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3);
    for (size_t p = 0, n = rgb.size() / 3; p < n; ++p) {
        rgb[p * 3] = Rgba[p * 4];
        rgb[p * 3 + 1] = Rgba[p * 4 + 1];
        rgb[p * 3 + 2] = Rgba[p * 4 + 2];
    }
    if (!stbi_write_png(path.c_str(), Width, Height, 3, rgb.data(), Width * 3)) {
        Log::Error("Screenshot {}: the file could not be written", path);
        return false;
    }
    return true;
}

FrameImage FrameImage::ReadPng(const std::string& path) {
    FrameImage image;
    int channels = 0;
    // The final 4 makes stb expand to RGBA; `channels` only receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &image.Width, &image.Height, &channels, 4);
    if (!data) {
        Log::Error("Image {} could not be read: {}", path, stbi_failure_reason());
        return {};
    }
    image.Rgba.assign(data, data + static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4);
    stbi_image_free(data);
    return image;
}

} // namespace engine
