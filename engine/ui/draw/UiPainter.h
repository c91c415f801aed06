#pragma once
// Draws the UI's triangles into an SDL renderer. Screen space is pixels with y upwards; the
// painter flips it into the renderer's y-down pixels. Graphics hand it vertices in
// their own rectangle's space together with the rectangle's local-to-world map.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct UiVertex {
    Vector2 Position; // in the graphic's own space
    Vector2 Uv;       // 0..1 across the texture (ignored without one)
    Color Tint = Color::White();
};

class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, int outputHeight) : _renderer(renderer), _height(outputHeight) {}

    SDL_Renderer* Renderer() const { return _renderer; }
    int OutputHeight() const { return _height; }

    // Where the canvas being drawn maps its world space to screen pixels (y up); identity for
    // an overlay canvas.
    void SetWorldToScreen(const Affine2D& map) { _worldToScreen = map; }
    const Affine2D& WorldToScreen() const { return _worldToScreen; }
    // The screen rectangle around a world rectangle of the current canvas.
    Rect ToScreen(const Rect& world) const;

    // The clip rectangle in screen pixels, y up (none: the whole output).
    void SetClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const { return _clip; }

    // Triangles (three indices each) through `toWorld`; texture may be null for flat colour.
    // Additive drawing lightens what is beneath (the shine band).
    void DrawTriangles(SDL_Texture* texture, const Affine2D& toWorld, const std::vector<UiVertex>& vertices,
                       const std::vector<int>& indices, bool additive = false);
    // One rectangle of the graphic's space showing the texture's `uv` part.
    void DrawQuad(SDL_Texture* texture, const Affine2D& toWorld, const Rect& local, const Rect& uv,
                  Color tint);

private:
    SDL_Renderer* _renderer;
    int _height;
    Affine2D _worldToScreen;
    std::optional<Rect> _clip;
};

} // namespace Engine
