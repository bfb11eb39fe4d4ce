// SDL textures of the engine's Texture2D images, cached by identity and re-read when an image's
// version changes. Entries whose image is gone are dropped by Sweep.
#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the image (uploaded first when new or changed); nullptr for no image or when
    // the upload fails (logged).
    SDL_Texture* Get(const std::shared_ptr<Texture2D>& image);
    // Frees textures of images that no longer exist.
    void Sweep();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> Image;
        SDL_Texture* Texture = nullptr;
        uint64_t Version = 0;
    };
    bool Upload(const Texture2D& image, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

} // namespace engine
