/*
 * Keeps SDL textures for images, looked up by address and checked against a weak reference, so the
 * cache does not keep an image alive. Both getters go through Find, which uploads when an entry is
 * new, lacks a texture or has another version number than its image. Callers should fetch the
 * handle again for each use, since an upload or Sweep may destroy it.
 */
#include "engine/platform/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.Texture) SDL_DestroyTexture(e.Texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture2D>& image) {
    Entry* e = Find(image);
    return e ? e->Texture : nullptr;
}

// The pixel pointer borrows the entry's own buffer and lasts only until that image is uploaded
// again or its entry is dropped.
SoftwareTriangleFiller::Texture TextureCache::GetWithPixels(const std::shared_ptr<Texture2D>& image) {
    Entry* e = Find(image);
    if (!e) return {};
    return {e->Texture, e->Pixels.empty() ? nullptr : e->Pixels.data(), image->Width(), image->Height()};
}

TextureCache::Entry* TextureCache::Find(const std::shared_ptr<Texture2D>& image) {
    if (!image) return nullptr;
    auto it = entries_.find(image.get());
    // Same address but another image (the old one died): start over.
    if (it != entries_.end() && it->second.Image.lock() != image) {
        if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) it = entries_.emplace(image.get(), Entry{image, nullptr, 0, {}}).first;
    Entry& e = it->second;
    // A new entry has no texture, so it is uploaded even if the image's version equals the initial
    // 0.
    if (e.Version != image->Version() || !e.Texture) {
        if (!Upload(*image, e)) return nullptr;
        // Recorded only after success, so a changed image whose upload failed is tried again on
        // the next call.
        e.Version = image->Version();
    }
    return &e;
}

bool TextureCache::Upload(const Texture2D& image, Entry& e) {
    const int w = image.Width(), h = image.Height();
    // A texture of unchanged size is updated in place and keeps its handle; another size needs a
    // new one, as SDL textures cannot be resized.
    if (e.Texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(e.Texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(e.Texture);
            e.Texture = nullptr;
        }
    }
    if (!e.Texture) {
        e.Texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.Texture) {
            Log::Error("Texture {} ({}x{}) could not be made: {}", image.Name(), w, h, SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(e.Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.Texture, image.GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                   : SDL_ScaleModeLinear);
    }
    // Texture rows start at the bottom; SDL's at the top.
    std::vector<Color32> flipped(static_cast<size_t>(w) * static_cast<size_t>(h));
    const auto& src = image.Pixels();
    // With h = 3, output rows 0, 1 and 2 come from source rows 2, 1 and 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * static_cast<size_t>(w)],
                    &src[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)],
                    static_cast<size_t>(w) * sizeof(Color32));
    if (SDL_UpdateTexture(e.Texture, nullptr, flipped.data(), w * static_cast<int>(sizeof(Color32))) != 0) {
        Log::Error("Texture {} could not be uploaded: {}", image.Name(), SDL_GetError());
        return false;
    }
    // Left empty when pixels are not kept, which GetWithPixels turns into a null pointer.
    e.Pixels.clear();
    if (keepPixels_) {
        static_assert(sizeof(Color32) == sizeof(uint32_t));
        e.Pixels.resize(flipped.size());
        std::memcpy(e.Pixels.data(), flipped.data(), flipped.size() * sizeof(uint32_t));
    }
    return true;
}

// Frees handles of dead images, so it must not run between fetching such a handle and drawing with
// it.
void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.Image.expired()) {
            if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
