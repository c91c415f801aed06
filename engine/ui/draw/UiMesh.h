#pragma once
// Convex polygons with texture coordinates and colours, and the cuts that fills, masks and the
// shine band make of them. Every image is drawn as a few such polygons (one quad, nine slices, a
// fill's cut pieces); cutting by a straight line keeps them convex, so each draws as a fan.
#include "engine/ui/draw/UiPainter.h"

#include <vector>

namespace Engine {

using UiPolygon = std::vector<UiVertex>;

class UiMesh {
public:
    // A rectangle of the graphic's space showing the texture's uv part (uv y runs down).
    static UiPolygon Quad(const Rect& local, const Rect& uv, Color tint);
    // Keeps the part where dot(normal, position) <= limit; uv and colour are interpolated.
    static UiPolygon Cut(const UiPolygon& polygon, Vector2 normal, float limit);
    // Nine pieces of a sliced sprite over `local`; borders (left, bottom, right, top) in local
    // units and as fractions of the texture (uvBorder); borders too wide for the size shrink.
    static std::vector<UiPolygon> Sliced(const Rect& local, const Rect& uv, const Rect& localBorder,
                                         const Rect& uvBorder, Color tint);
    // Triangles of the polygons, fanned, for UiPainter::DrawTriangles.
    static void Triangulate(const std::vector<UiPolygon>& polygons, std::vector<UiVertex>& vertices,
                            std::vector<int>& indices);
};

} // namespace Engine
