#pragma once
// Triangles drawn with SDL_RenderGeometry, safe on the software renderer.
//
// SDL's software rasteriser interpolates texture coordinates in 32-bit fixed point: a triangle's
// doubled area times the largest texel coordinate it samples must stay below 2^31, and one beyond
// it reads outside the texture (wrapped pictures, then a crash). Headless frames and machines
// without a GPU draw in software, and at 4K a line of large type is past that bound already. So
// before drawing in software, triangles past a safe share of the bound are cut into four at the
// midpoints of their edges, as often as needed; positions, colours and texture coordinates are
// linear over a triangle, so the pieces draw the same picture.
#include <SDL.h>

#include <vector>

namespace Engine {

class Geometry {
public:
    // SDL_RenderGeometry's result: 0 on success.
    static int Render(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices);
    // The triangles of indices over vertices, cut until each fits the software rasteriser with a
    // texture of textureWidth x textureHeight texels (0 x 0 without a texture). Vertices are only
    // added; triangles that fit keep their indices.
    static void Split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureWidth,
                      int textureHeight);
};

} // namespace Engine
