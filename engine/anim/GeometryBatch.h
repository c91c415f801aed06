#pragma once
// Triangles in world units gathered for one SDL_RenderGeometry call: the line, mesh and particle
// renderers build their shapes here and draw them through a camera's view in one go.
#include "engine/core/Math.h"
#include "engine/render/RenderView.h"

#include <SDL.h>

#include <vector>

namespace Engine {

class Texture;

class GeometryBatch {
public:
    explicit GeometryBatch(const RenderView& view) : _view(view) {}

    // uv: 0..1 across the texture (or across region when given), (0, 0) its bottom-left corner.
    int AddVertex(Vector2 world, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    // The part of the texture that uv 0..1 spans, in texture pixels (a sprite's rect).
    void SetRegion(SDL_Rect region) { _region = region, _hasRegion = true; }

    size_t VertexCount() const { return _vertices.size(); }
    size_t TriangleCount() const { return _indices.size() / 3; }
    void Clear();
    // Draws everything, textured when given a texture, in solid colours otherwise. False when
    // there was nothing to draw or the renderer refused it.
    bool Draw(Texture* texture);

private:
    const RenderView& _view;
    std::vector<Vector2> _uv;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Rect _region{0, 0, 0, 0};
    bool _hasRegion = false;
};

} // namespace Engine
