#include "engine/platform/FrameImage.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Color32 FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool FrameImage::WritePng(const std::string& path) const {
    if (empty()) {
        Log::Error("Screenshot {}: no frame to write", path);
        return false;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t p = 0, n = rgb.size() / 3; p < n; ++p) {
        rgb[p * 3] = rgba[p * 4];
        rgb[p * 3 + 1] = rgba[p * 4 + 1];
        rgb[p * 3 + 2] = rgba[p * 4 + 2];
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        Log::Error("Screenshot {}: the file could not be written", path);
        return false;
    }
    return true;
}

FrameImage FrameImage::ReadPng(const std::string& path) {
    FrameImage image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) {
        Log::Error("Image {} could not be read: {}", path, stbi_failure_reason());
        return {};
    }
    image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    stbi_image_free(data);
    return image;
}

} // namespace engine
