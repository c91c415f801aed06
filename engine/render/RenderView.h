#pragma once
// One camera's view of the frame being drawn, and the drawing primitives that renderers (and the
// UI toolkit's screen-space canvases) use: a textured quad in local units placed by a
// local-to-world map, whole sprites and nine-sliced sprites.
//
// World space has y up; the frame has y down. A view maps world units around its centre to
// frame pixels at PixelsPerUnit. ForScreen gives the screen-space view, where one unit is one
// screen pixel and (0, 0) is the screen's bottom-left corner, as for pointer positions.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <SDL.h>

#include <cstddef>

namespace Engine {

class Sprite;
class Texture;

class RenderView {
public:
    RenderView(SDL_Renderer* renderer, int width, int height, Vector2 center, float pixelsPerUnit)
        : _renderer(renderer), _width(width), _height(height), _center(center),
          _pixelsPerUnit(pixelsPerUnit) {}
    static RenderView ForScreen(SDL_Renderer* renderer, int width, int height) {
        return {renderer, width, height, {width * 0.5f, height * 0.5f}, 1.f};
    }

    SDL_Renderer* Renderer() const { return _renderer; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Center() const { return _center; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // World (or screen-space) point to frame pixels, y down.
    Vector2 ToPixels(Vector2 p) const {
        return {(p.x - _center.x) * _pixelsPerUnit + _width * 0.5f,
                _height * 0.5f - (p.y - _center.y) * _pixelsPerUnit};
    }

    // Draws src (texture pixels, top-left origin) over local (units, y up), mapped by toWorld.
    // Rotation and scale come from the map; a mirrored map flips the picture. Returns false when
    // nothing was drawn (invisible, collapsed, off the frame or no texture).
    bool DrawQuad(Texture& texture, SDL_Rect src, Rect local, const Affine2D& toWorld, Color color) const;
    // The whole sprite hanging from its pivot at the local origin.
    bool DrawSprite(const Sprite& sprite, const Affine2D& toWorld, Color color) const;
    // The sprite stretched to size (local units) around its pivot, its borders kept unscaled.
    bool DrawSliced(const Sprite& sprite, Vector2 size, const Affine2D& toWorld, Color color) const;
    // A solid rectangle (no rotation), for backgrounds and debugging.
    void FillRect(Rect local, const Affine2D& toWorld, Color color) const;

    // Draws made under a clip rectangle that SDL's software renderer scales or turns itself: a
    // clip shifts what such a draw samples, so a frame redrawn in part must be redrawn whole.
    static size_t& ClipSensitiveDraws();

private:
    SDL_Renderer* _renderer;
    int _width, _height;
    Vector2 _center;
    float _pixelsPerUnit;
};

} // namespace Engine
