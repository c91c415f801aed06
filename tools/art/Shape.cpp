/*
 * Builds signed distance functions as closures that work in pixels and are negative inside.
 * Primitives capture their parameters by value and the combining operators capture copies of their
 * operands, so a shape stays valid after the shapes it was made from are gone. Nothing is computed
 * until a shape is called with a point; the call then runs down through the nested closures, where
 * moves and turns change the point and set operations change the distance.
 */
#include "tools/art/Shape.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Quillo::Art {

namespace {

constexpr float Pi = 3.14159265358979323846f;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Projects p onto the segment and clamps the position to its ends. With a = (0,0), b = (10,0) and
// p = (13,4), h is 1 and the distance is 5. A segment of no length counts as the point a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len = Dot(ba, ba);
    float h = len > 0 ? std::clamp(Dot(pa, ba) / len, 0.f, 1.f) : 0.f;
    return Length(pa - ba * h);
}

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Pi / 180, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Angle of v in degrees within [0, 360), 0 pointing right, growing clockwise on screen.
float AngleOf(Vector2 v) {
    float a = std::atan2(v.y, v.x) * 180 / Pi;
    return a < 0 ? a + 360 : a;
}

// Measures the angle from a0, so a span may cross 0: for -90 to 90, the angle 300 gives 390, which
// wraps to 30 and lies within the span of 180.
bool WithinAngles(float angle, float a0, float a1) {
    float span = a1 - a0;
    if (span >= 360) return true;
    float t = std::fmod(angle - a0, 360.f);
    // fmod keeps the sign of its input, so a negative remainder is brought back into [0, 360).
    if (t < 0) t += 360;
    return t <= span;
}

} // namespace

Shape Shape::operator|(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::Offset(float amount) const {
    return Shape([a = *this, amount](Vector2 p) { return a(p) - amount; });
}

Shape Shape::Outline(float width) const {
    // The absolute value makes the old edge the middle of the band; a width of 4 reaches 2 pixels
    // to each side.
    return Shape([a = *this, width](Vector2 p) { return std::abs(a(p)) - width / 2; });
}

Shape Shape::Translated(Vector2 by) const {
    return Shape([a = *this, by](Vector2 p) { return a(p - by); });
}

Shape Shape::Rotated(float degrees, Vector2 centre) const {
    // Turning the shape forwards means asking the original about the point turned backwards.
    return Shape(
        [a = *this, degrees, centre](Vector2 p) { return a(Rotate(p - centre, -degrees) + centre); });
}

Shape Shape::Scaled(float factor, Vector2 centre) const {
    // Multiplying by the factor keeps the result in pixels. At factor 2, a circle of radius 5
    // asked 12 pixels from its centre samples at 6, gets 1 and returns 2, which is 12 - 10. The
    // factor must be above zero.
    return Shape(
        [a = *this, factor, centre](Vector2 p) { return a((p - centre) / factor + centre) * factor; });
}

Shape Shape::MirroredX(float axis) const {
    return Shape([a = *this, axis](Vector2 p) { return a({2 * axis - p.x, p.y}); });
}

Shape Shape::SmoothUnion(const Shape& other, float radius) const {
    return Shape([a = *this, b = other, radius](Vector2 p) {
        float da = a(p), db = b(p);
        // h runs from 0 (only b counts) to 1 (only a counts), and the last term deepens the seam.
        // Where both distances are 0 and radius is 8, h is 0.5 and the result is -2. The radius
        // must not be zero.
        float h = std::clamp(0.5f + 0.5f * (db - da) / radius, 0.f, 1.f);
        return db + (da - db) * h - radius * h * (1 - h);
    });
}

Shape Circle(Vector2 centre, float radius) {
    return Shape([centre, radius](Vector2 p) { return Length(p - centre) - radius; });
}

Shape Ellipse(Vector2 centre, Vector2 radii) {
    return Shape([centre, radii](Vector2 p) {
        Vector2 q = p - centre;
        float k0 = Length({q.x / radii.x, q.y / radii.y});
        float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // Only the centre gives zero here, and the formula below would divide by it.
        if (k1 <= 0) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1) / k1;
    });
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float radius) {
    return RoundedBox(x0, y0, x1, y1, radius, radius, radius, radius);
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float tl, float tr, float br, float bl) {
    Vector2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    Vector2 half{(x1 - x0) / 2, (y1 - y0) / 2};
    return Shape([=](Vector2 p) {
        Vector2 q = p - centre;
        float r = q.x > 0 ? (q.y > 0 ? br : tr) : (q.y > 0 ? bl : tl);
        // A radius larger than half a side is cut down, so the corners cannot overlap.
        r = std::min({r, half.x, half.y});
        Vector2 d{std::abs(q.x) - half.x + r, std::abs(q.y) - half.y + r};
        Vector2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
        return Length(outside) + std::min(std::max(d.x, d.y), 0.f) - r;
    });
}

Shape Capsule(Vector2 a, Vector2 b, float radius) {
    return Shape([a, b, radius](Vector2 p) { return SegmentDistance(p, a, b) - radius; });
}

Shape Polygon(std::vector<Vector2> points) {
    // Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips
    // at each edge that a horizontal ray from p crosses, so either winding order works. The list
    // must not be empty, and neighbouring points must differ because the projection divides by the
    // edge's squared length.
    return Shape([v = std::move(points)](Vector2 p) {
        size_t n = v.size();
        float d = Dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            Vector2 e = v[j] - v[i], w = p - v[i];
            float h = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
            Vector2 b = w - e * h;
            d = std::min(d, Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    });
}

Shape Arc(Vector2 centre, float radius, float a0, float a1, float thickness) {
    Vector2 e0 = PointOnCircle(centre, radius, a0), e1 = PointOnCircle(centre, radius, a1);
    return Shape([=](Vector2 p) {
        Vector2 q = p - centre;
        if (WithinAngles(AngleOf(q), a0, a1)) return std::abs(Length(q) - radius) - thickness / 2;
        // Beyond the angles the nearer end point decides, which makes the round caps.
        return std::min(Length(p - e0), Length(p - e1)) - thickness / 2;
    });
}

Shape Sector(Vector2 centre, float radius, float a0, float a1) {
    Vector2 e0 = PointOnCircle(centre, radius, a0), e1 = PointOnCircle(centre, radius, a1);
    return Shape([=](Vector2 p) {
        Vector2 q = p - centre;
        float rays = std::min(SegmentDistance(p, centre, e0), SegmentDistance(p, centre, e1));
        if (WithinAngles(AngleOf(q), a0, a1)) return std::max(Length(q) - radius, -rays);
        return rays;
    });
}

Shape Above(float y) {
    return Shape([y](Vector2 p) { return p.y - y; });
}

Shape LeftOf(float x) {
    return Shape([x](Vector2 p) { return p.x - x; });
}

Vector2 PointOnCircle(Vector2 centre, float radius, float degrees) {
    float r = degrees * Pi / 180;
    return {centre.x + std::cos(r) * radius, centre.y + std::sin(r) * radius};
}

std::vector<Vector2> StarPoints(Vector2 centre, int points, float outer, float inner, float rotation) {
    std::vector<Vector2> result;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner points alternate at half steps: five points stand 36 degrees apart,
        // starting at -90, which is up on screen.
        float angle = -90 + rotation + i * 180.f / points;
        result.push_back(PointOnCircle(centre, i % 2 == 0 ? outer : inner, angle));
    }
    return result;
}

std::vector<Vector2> RegularPoints(Vector2 centre, int corners, float radius, float rotation) {
    std::vector<Vector2> result;
    for (int i = 0; i < corners; ++i)
        result.push_back(PointOnCircle(centre, radius, -90 + rotation + i * 360.f / corners));
    return result;
}

} // namespace Vesk::Quillo::Art
