#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// SDL keeps one fractional bit per coordinate, so its doubled area is four times ours in pixels.
constexpr double AreaScale = 4.0;
// Half of 2^31: rounding to half pixels may grow a piece's area a little.
constexpr double SafeProduct = 1073741824.0;
// Colours are interpolated the same way, with 255 as their largest value.
constexpr double ColourExtent = 256.0;
// Each cut quarters the area; past this many the piece is drawn as it is.
constexpr int MaxDepth = 16;

struct Splitter {
    std::vector<SDL_Vertex>& vertices;
    std::vector<int>& out;
    double textureWidth, textureHeight;

    bool Fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
        double doubledArea = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                       (c.position.x - a.position.x) * (b.position.y - a.position.y));
        double extent = ColourExtent;
        for (const SDL_Vertex* v : {&a, &b, &c}) {
            extent = std::max(extent, std::fabs(v->tex_coord.x) * textureWidth + 1);
            extent = std::max(extent, std::fabs(v->tex_coord.y) * textureHeight + 1);
        }
        return AreaScale * (doubledArea + 1) * extent < SafeProduct;
    }

    int Midpoint(int i, int j) {
        const SDL_Vertex a = vertices[i], b = vertices[j];
        auto mix = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
        vertices.push_back(
            {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
             {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
              mix(a.color.a, b.color.a)},
             {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}});
        return static_cast<int>(vertices.size() - 1);
    }

    void Add(int a, int b, int c, int depth) {
        if (depth >= MaxDepth || Fits(vertices[a], vertices[b], vertices[c])) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        int ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        Add(a, ab, ca, depth + 1);
        Add(ab, b, bc, depth + 1);
        Add(ca, bc, c, depth + 1);
        Add(ab, bc, ca, depth + 1);
    }
};

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

void Geometry::Split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureWidth,
                     int textureHeight) {
    std::vector<int> out;
    out.reserve(indices.size());
    Splitter splitter{vertices, out, static_cast<double>(textureWidth), static_cast<double>(textureHeight)};
    const int count = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Indices SDL would refuse are left for it to refuse.
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) {
            out.insert(out.end(), {a, b, c});
            continue;
        }
        // A corner without a position never fits however often it is cut: cutting it sixteen
        // times over would make billions of pieces. Such a triangle covers nothing drawable.
        if (!Finite(vertices[a]) || !Finite(vertices[b]) || !Finite(vertices[c])) continue;
        splitter.Add(a, b, c, 0);
    }
    indices = std::move(out);
}

int Geometry::Render(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                     const std::vector<int>& indices) {
    if (!IsSoftware(renderer))
        return SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                  indices.data(), static_cast<int>(indices.size()));
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    std::vector<SDL_Vertex> pieces = vertices;
    std::vector<int> pieceIndices = indices;
    Split(pieces, pieceIndices, width, height);
    return SDL_RenderGeometry(renderer, texture, pieces.data(), static_cast<int>(pieces.size()),
                              pieceIndices.data(), static_cast<int>(pieceIndices.size()));
}

} // namespace Engine
