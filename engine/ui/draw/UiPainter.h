#pragma once
// Draws the UI's triangles into an SDL renderer. Screen space is pixels with y upwards; the
// painter flips it into the renderer's y-down pixels. Graphics hand it vertices in
// their own rectangle's space together with the rectangle's local-to-world map.
//
// A painter made with a command list records what it would draw there instead of drawing, so a
// frame's UI can be compared with the last one before anything is drawn, and replayed.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace Engine {

struct UiVertex {
    Vector2 Position; // in the graphic's own space
    Vector2 Uv;       // 0..1 across the texture (ignored without one)
    Color Tint = Color::White();
};

// One call of DrawTriangles as the renderer gets it.
struct UiDrawCommand {
    SDL_Texture* Texture = nullptr;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
    bool Additive = false;
    bool Clipped = false;
    SDL_Rect Clip{0, 0, 0, 0};
    bool operator==(const UiDrawCommand& o) const;
};

class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, int outputHeight, std::vector<UiDrawCommand>* record = nullptr)
        : _renderer(renderer), _height(outputHeight), _record(record) {}

    // Draws recorded commands, in order, and leaves the renderer unclipped.
    static void Replay(SDL_Renderer* renderer, const std::vector<UiDrawCommand>& commands);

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
    std::vector<UiDrawCommand>* _record;
    bool _clipped = false;
    SDL_Rect _clipRect{0, 0, 0, 0};
};

} // namespace Engine
