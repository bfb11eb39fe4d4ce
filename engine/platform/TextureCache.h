// SDL textures of the engine's Texture2D images, cached by identity and re-read when an image's
// version changes. Entries whose image is gone are dropped by Sweep.
#pragma once

#include "engine/platform/SoftwareTriangleFiller.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    // keepPixels: each texture's pixels are kept too, for the software frame's filler.
    TextureCache(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the image (uploaded first when new or changed); nullptr for no image or when
    // the upload fails (logged).
    SDL_Texture* Get(const std::shared_ptr<Texture2D>& image);
    // The same with the kept pixels (none when they are not kept).
    SoftwareTriangleFiller::Texture GetWithPixels(const std::shared_ptr<Texture2D>& image);
    // Frees textures of images that no longer exist.
    void Sweep();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> Image;
        SDL_Texture* Texture = nullptr;
        uint64_t Version = 0;
        std::vector<uint32_t> Pixels; // rows from the top, as uploaded
    };
    Entry* Find(const std::shared_ptr<Texture2D>& image);
    bool Upload(const Texture2D& image, Entry& entry);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

} // namespace engine
