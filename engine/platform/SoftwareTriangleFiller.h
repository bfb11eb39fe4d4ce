// Draws triangles straight into the pixels of a software renderer's surface, giving the pixels SDL's
// software renderer gives for the same SDL_RenderGeometry call, at a fraction of its cost: a row span at
// a time instead of a test per pixel of the bounding box, a run of blended triangles that do not overlap
// blended through one blit instead of a new surface per triangle, and textures sampled and blended without
// a division per pixel.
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

    // A texture with a copy of its pixels (rows from the top, in the texture's format).
    struct Texture {
        SDL_Texture* Handle = nullptr;
        const uint32_t* Pixels = nullptr;
        int Width = 0, Height = 0;
    };

    // Draws as SDL_RenderGeometry(renderer, texture, ...) would, with the renderer's (or the texture's)
    // blend mode and the clip rect. Indices may be null (every three vertices a triangle).
    void Fill(const SDL_Vertex* vertices, int vertexCount, const int* indices = nullptr, int indexCount = 0,
              const Texture* texture = nullptr);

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
        int Lo, Hi;   // inclusive
        int64_t W[3]; // the edges' values at Lo
    };
    // SDL's software renderer places corners on whole pixels and samples pixel centres, in coordinates of
    // half pixels.
    struct Corner {
        int64_t X, Y;
        SDL_Color C;
        // The cross product (b - a) x (p - a).
        static int64_t Cross(const Corner& a, const Corner& b, int64_t px, int64_t py);
        // Whether pixels on the edge from a to b belong to the triangle (the top-left rule, as SDL has it).
        static bool OwnsEdge(const Corner& a, const Corner& b, bool clockwise);
    };
    // A triangle set up for drawing within the clip rect.
    struct Prepared {
        Corner D[3];
        int64_t Area; // twice the area in half pixels, positive
        bool Uniform; // one colour
        SDL_Rect Box;
        EdgeRow Edge[3];
        // Calls row(span) for each row with pixels inside, top to bottom.
        template <typename Row> void ForEachRow(Row&& row);
    };
    // SDL's software renderer draws two triangles in a row that make an upright rectangle of one colour
    // as a rectangle, which fills other pixels than the two triangles: such pairs are left to it.
    // `fills`: whether SDL fills it (it drops one without width or height).
    bool IsRectanglePair(const SDL_Vertex* v, const int (&first)[3], const int (&second)[3],
                         bool& fills) const;
    // Whether the texture can be drawn here: in the frame's format, blended, its coordinates in bounds.
    bool Takes(const Texture& texture, const SDL_Vertex* v, int vertexCount) const;
    // False when nothing of it can show.
    bool Prepare(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Prepared& t) const;
    void FillTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void BlitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    // Blends the pending run of blended pixels into the frame.
    void FlushRun();
    // The run's surface, made on first use; false when the frame cannot be drawn here.
    bool MakeRun();

    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
    // Blended triangles are drawn here first (transparent elsewhere) and blended into the frame with the
    // blit SDL itself blends them with.
    SDL_Surface* run_ = nullptr;
    bool usable_;
    SDL_Rect runRect_{0, 0, 0, 0};
    bool blend_ = false;
    const Texture* texture_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<RowSpan> spans_;
};

} // namespace engine
