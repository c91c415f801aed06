/*
 * Collects vertices already converted to pixels, with their colours and uv, then submits them as
 * one indexed draw. Draw does not empty the batch; Clear does, but keeps the region.
 */
#include "engine/anim/GeometryBatch.h"

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Engine {

namespace {

// Clamps first, then rounds to nearest: 0.5 becomes 128 and 1.7 becomes 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

} // namespace

int GeometryBatch::AddVertex(Vector2 world, Color color, Vector2 uv) {
    const Vector2 pixel = _view.ToPixels(world);
    SDL_Vertex v{};
    v.position = {pixel.x, pixel.y};
    v.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    _vertices.push_back(v);
    // Kept beside the vertices, index for index, because the texture's size and region are only
    // applied in Draw.
    _uv.push_back(uv);
    return static_cast<int>(_vertices.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void GeometryBatch::Clear() {
    _vertices.clear();
    _uv.clear();
    _indices.clear();
}

bool GeometryBatch::Draw(Texture* texture) {
    if (_indices.empty()) return false;
    SDL_Renderer* renderer = _view.Renderer();
    // Without a usable texture t is null, and the triangles are drawn in their vertex colours
    // alone.
    SDL_Texture* t = texture ? texture->Get(renderer) : nullptr;
    if (t) {
        // Colours ride on the vertices; a tint left on the texture by a sprite draw must not add to them.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        const SDL_Rect r = _hasRegion ? _region : SDL_Rect{0, 0, texture->Width(), texture->Height()};
        for (size_t i = 0; i < _vertices.size(); ++i) {
            // Texture rows run downwards, uv upwards.
            _vertices[i].tex_coord = {(r.x + _uv[i].x * r.w) / w, (r.y + (1.f - _uv[i].y) * r.h) / h};
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return Geometry::Render(renderer, t, _vertices, _indices) == 0;
}

} // namespace Engine
