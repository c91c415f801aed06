/*
 * Turns a list of points into a strip of triangles, two vertices per point, one on either side of
 * the line. Drawing and bounds both start from WorldPoints, which brings the points into world
 * space and drops repeats. Draw then measures the distance along the line to spread width, colour
 * and texture, and offsets each corner along its mitre.
 */
#include "engine/anim/LineRenderer.h"

#include "engine/anim/GeometryBatch.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A sharp corner's mitre would shoot far out; beyond this many half-widths it is cut short.
constexpr float MitreLimit = 4.f;

// A vector too short to have a direction gives zero instead of a division by nearly zero; Draw
// tests for that result.
Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-8f ? v / length : Vector2{0, 0};
}

// A quarter turn anticlockwise: (1, 0) becomes (0, 1).
Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

Vector3 LineRenderer::GetPosition(size_t index) const {
    return index < _positions.size() ? _positions[index] : Vector3{};
}

void LineRenderer::SetPosition(size_t index, Vector3 position) {
    if (index < _positions.size()) _positions[index] = position;
}

std::vector<Vector2> LineRenderer::WorldPoints(const Affine2D& toWorld) const {
    std::vector<Vector2> points;
    points.reserve(_positions.size());
    for (const Vector3& p : _positions) {
        const Vector2 world = _useWorldSpace ? p.XY() : toWorld.Apply(p).XY();
        // Points on top of each other give no direction; they add nothing to the strip.
        if (points.empty() || (world - points.back()).Magnitude() > 1e-6f) points.push_back(world);
    }
    return points;
}

void LineRenderer::Draw(const RenderView& view, const Affine2D& toWorld) {
    const std::vector<Vector2> points = WorldPoints(toWorld);
    // Two equal points, the default, merge into one and draw nothing.
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0.f);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + (points[i] - points[i - 1]).Magnitude();
    const float total = along.back();

    GeometryBatch batch(view);
    for (size_t i = 0; i < points.size(); ++i) {
        // Goes by distance, not by index: points at 0, 1 and 4 along a straight line get t = 0,
        // 0.25 and 1.
        const float t = total > 0 ? along[i] / total : 0.f;
        const float half = Lerp(_startWidth, _endWidth, t) * 0.5f;
        const Color color = Color::Lerp(_startColor, _endColor, t);
        // The corner's offset: the mean of the two segments' normals, lengthened so that both
        // edges keep their width (a mitre), within the limit.
        const Vector2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Normalized(points[1] - points[0]);
        // The last point has no segment after it and reuses the incoming one, which makes a square
        // end.
        const Vector2 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : in;
        Vector2 normal = Normalized(Perpendicular(in) + Perpendicular(out));
        if (normal == Vector2{0, 0}) normal = Perpendicular(in); // the line turns right back
        // The cosine of half the turn. A right-angle corner gives about 0.707, so the reach is
        // 1.41 half-widths; below 0.25 the limit of 4 takes over.
        const float cosine = Dot(normal, Perpendicular(in));
        const float reach = half * std::min(cosine > 1e-3f ? 1.f / cosine : MitreLimit, MitreLimit);
        batch.AddVertex(points[i] + normal * reach, color, {t, 1});
        batch.AddVertex(points[i] - normal * reach, color, {t, 0});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 1 the quad is 0, 1, 2, 3, split into
            // (0, 1, 2) and (2, 1, 3) along the shared edge 1-2.
            const int a = static_cast<int>(2 * i - 2), b = a + 1, c = a + 2, d = a + 3;
            batch.AddTriangle(a, b, c);
            batch.AddTriangle(c, b, d);
        }
    }
    if (_sprite && _sprite->GetTexture()) batch.SetRegion(_sprite->Rect());
    batch.Draw(_sprite ? _sprite->GetTexture().get() : nullptr);
}

Bounds LineRenderer::GetBounds() const {
    const std::vector<Vector2> points = WorldPoints(GetTransform().LocalToWorld());
    const float z = GetTransform().Position().z;
    if (points.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    Bounds bounds(Vector3(points.front().x, points.front().y, z), Vector3::Zero());
    // The wider end pads every point on all sides, whatever the line's direction there.
    const float half = std::max(_startWidth, _endWidth) * 0.5f;
    for (const Vector2& p : points) {
        bounds.Encapsulate(Vector3(p.x - half, p.y - half, z));
        bounds.Encapsulate(Vector3(p.x + half, p.y + half, z));
    }
    return bounds;
}

} // namespace Engine
