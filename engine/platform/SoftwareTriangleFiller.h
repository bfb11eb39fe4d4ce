// Fills untextured triangles straight into the pixels of a software renderer's surface, giving the pixels
// SDL's software renderer gives for the same SDL_RenderGeometry call, at a fraction of its cost: a row
// span at a time instead of a test per pixel of the bounding box, and a run of blended triangles that do
// not overlap blended through one blit instead of a new surface per triangle.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class SoftwareTriangleFiller {
public:
    // `frame` is the surface `renderer` (SDL's software renderer) draws into.
    SoftwareTriangleFiller(SDL_Renderer* renderer, SDL_Surface* frame);
    ~SoftwareTriangleFiller();
    SoftwareTriangleFiller(const SoftwareTriangleFiller&) = delete;
    SoftwareTriangleFiller& operator=(const SoftwareTriangleFiller&) = delete;

    // Draws as SDL_RenderGeometry(renderer, nullptr, ...) would, with the renderer's blend mode and clip
    // rect. Indices may be null (every three vertices a triangle).
    void Fill(const SDL_Vertex* vertices, int vertexCount, const int* indices = nullptr, int indexCount = 0);

private:
    // An edge's value along the current row, Base + Step * x, Base growing by Rise from row to row; a
    // pixel is inside where the value is at least Least. Where the row's pixels inside begin (or end) is
    // followed from row to row without a division.
    struct EdgeRow {
        int64_t Base = 0, Step = 0, Least = 0, Rise = 0;
        int64_t Bound = 0, Remainder = 0, Divisor = 1, BoundStep = 0, RemainderStep = 0;
        void Start(int64_t rise);
        // Narrows [lo, hi] to the current row's pixels inside this edge.
        void Narrow(int64_t& lo, int64_t& hi) const;
        void NextRow();
    };
    struct RowSpan {
        int Y;
        int Lo, Hi; // inclusive
    };
    // SDL's software renderer draws two triangles in a row that make an upright rectangle of one colour
    // as a rectangle, which fills other pixels than the two triangles: such pairs are left to it.
    // `fills`: whether SDL fills it (it drops one without width or height).
    bool IsRectanglePair(const SDL_Vertex* v, const int (&first)[3], const int (&second)[3], bool& fills) const;
    void FillTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    // Blends the pending run of blended pixels into the frame.
    void FlushRun();

    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
    // Blended triangles are drawn here first (transparent elsewhere) and blended into the frame with the
    // blit SDL itself blends them with.
    SDL_Surface* run_ = nullptr;
    SDL_Rect runRect_{0, 0, 0, 0};
    bool blend_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<RowSpan> spans_;
};

} // namespace engine
