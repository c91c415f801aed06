#pragma once
// A picture being painted: RGBA floats with premultiplied alpha, y growing downwards, pixel
// centres at half units. Everything the art tool draws goes through Fill, so edges are
// anti-aliased the same way everywhere (coverage from a signed distance, one pixel wide).
#include "engine/core/Math.h"
#include "tools/art/Paint.h"
#include "tools/art/Shape.h"

#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace Vesk::Quillo::Art {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Paints shape with paint, source over. softness widens the edge into a blur of that many
    // pixels (shadows and glows); 0 gives the crisp one-pixel edge.
    void Fill(const Shape& shape, const Paint& paint, float softness = 0, float opacity = 1);
    // A plain rectangle of whole pixels, source over (quick: for backdrops and sheets).
    void FillRect(int x0, int y0, int x1, int y1, Engine::Color colour);
    // Source over of another canvas placed with its top-left corner at (x, y).
    void Draw(const Canvas& other, int x, int y, float opacity = 1);
    // Source over of another canvas scaled into the rectangle by area averaging (smooth both
    // when shrinking and, bilinearly, when growing).
    void DrawScaled(const Canvas& other, float x, float y, float width, float height);
    // Keeps only the parts inside shape (alpha times coverage).
    void Mask(const Shape& shape);
    void BoxBlur(int radius, int passes = 3);
    // Every pixel's alpha becomes the largest alpha within radius (a round neighbourhood).
    Canvas Dilated(int radius) const;
    // Colour replaced by colour, alpha kept: a silhouette for shadows and sticker outlines.
    Canvas Silhouette(Engine::Color colour) const;
    // Every pixel multiplied by colour (what a renderer's tint does).
    Canvas Tinted(Engine::Color colour) const;
    // Quarter turns clockwise on screen, and the left-right mirror image.
    Canvas RotatedQuarter(int turns) const;
    Canvas MirroredX() const;
    // Turned about its centre by any angle (clockwise on screen), sampled bilinearly.
    Canvas Rotated(float degrees) const;

    Engine::Color At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Engine::Color premultiplied) { _pixels[Index(x, y)] = premultiplied; }
    // The smallest rectangle holding every pixel whose alpha exceeds threshold; empty when none.
    Engine::Rect OpaqueBounds(float threshold = 1.f / 255) const;

    static Canvas FromSurface(SDL_Surface* surface);
    // 8-bit straight-alpha RGBA; the caller frees it.
    SDL_Surface* ToSurface() const;
    // Writes a PNG; throws std::runtime_error with the path on failure.
    void SavePng(const std::filesystem::path& path) const;

private:
    int Index(int x, int y) const { return y * _width + x; }

    int _width;
    int _height;
    std::vector<Engine::Color> _pixels;
};

} // namespace Vesk::Quillo::Art
