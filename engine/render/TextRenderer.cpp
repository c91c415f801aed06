/*
 * Draws a text block as one tinted quad placed by its anchor. Draw picks the raster size from the
 * transform and the view's scale, while LocalSize and GetBounds measure at a fixed size and so
 * need no camera.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Bigger ems are drawn scaled up: a huge title is not worth a texture the size of a wall.
constexpr int MaxPixelSize = 400;
constexpr int MeasureSize = 64;
} // namespace

Rect TextRenderer::LocalRect(Vector2 size) const {
    // Relies on TextAnchor listing three columns per row. UpperRight is 2, so both fractions are 1
    // and a 4 by 2 block runs from (-4, -2) to (0, 0).
    int a = static_cast<int>(_anchor);
    float fx = (a % 3) * 0.5f;       // left, centre, right
    float fy = 1.f - (a / 3) * 0.5f; // upper, middle, lower: share of the block above the origin
    return {-fx * size.x, -fy * size.y, size.x, size.y};
}

Vector2 TextRenderer::LocalSize() const {
    if (_text.empty() || _fontSize <= 0) return {0, 0};
    TextStyle style = _style;
    style.PixelSize = MeasureSize;
    return TextRasterizer::Measure(_text, style) * (_fontSize / MeasureSize);
}

void TextRenderer::Draw(const RenderView& view, const Affine2D& toWorld) {
    if (_text.empty() || _fontSize <= 0 || _color.a <= 0) return;
    float sx = std::hypot(toWorld.a, toWorld.b);
    if (sx < 1e-8f) return;
    // Determinant over x-axis length gives the height scale without shear; the return above
    // prevents dividing by zero.
    float sy = std::fabs((toWorld.a * toWorld.d - toWorld.b * toWorld.c) / sx);
    float pixelsPerUnit = view.PixelsPerUnit() * sy;
    int pixelSize = static_cast<int>(std::lround(_fontSize * pixelsPerUnit));
    if (pixelSize < 1) return;
    TextStyle style = _style;
    style.PixelSize = std::min(pixelSize, MaxPixelSize);
    _drawn = TextRasterizer::Render(_text, style);
    if (!_drawn) return;
    // Uses the size really rasterized, which cancels rounding and the cap: if 1000 pixels were
    // wanted, 400 are made, each covering 2.5 times as much.
    float unitsPerPixel = _fontSize / style.PixelSize;
    Vector2 size{_drawn->Width() * unitsPerPixel, _drawn->Height() * unitsPerPixel};
    SDL_Rect src{0, 0, _drawn->Width(), _drawn->Height()};
    view.DrawQuad(*_drawn, src, LocalRect(size), toWorld, _color);
}

Bounds TextRenderer::GetBounds() const {
    Affine2D m = GetTransform().LocalToWorld();
    Rect r = LocalRect(LocalSize());
    // Starts from one corner and adds the other three, since rotation can make any corner the
    // extreme.
    Bounds bounds(m.Apply(Vector3(r.x, r.y)), Vector3::Zero());
    bounds.Encapsulate(m.Apply(Vector3(r.xMax(), r.y)));
    bounds.Encapsulate(m.Apply(Vector3(r.x, r.yMax())));
    bounds.Encapsulate(m.Apply(Vector3(r.xMax(), r.yMax())));
    return bounds;
}

} // namespace Engine
