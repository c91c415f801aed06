/*
 * Provides the engine's arithmetic on small structs that are passed and returned by value. Vector
 * operators work component by component, and equality compares floats exactly, with no tolerance.
 * Bounds builds on Vector3, storing centre and size and deriving its corners on demand.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles, bounds.
#include <cmath>
#include <cstdint>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    // Goes through std::sqrt, which is why this is not constexpr like its neighbours.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z becoming 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Drops z, so going to Vector2 and back loses the depth.
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: 0 gives a, 1 gives b, and 2 lands as far beyond b as b is from a.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    // A default Color is opaque white, the neutral value for operator*, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Maps 0 to 0 and 255 to exactly 1; a byte of 51 becomes 0.2.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Alpha is blended in the same way as the colour channels, and t is not clamped.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Multiplies channel by channel, as for a tint: white leaves the other colour unchanged, and
    // two alphas of 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// An axis-aligned rectangle: x, y is the lower-left corner in world or UI units.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so two rectangles that share an edge both contain a point on
    // it. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
};

// An axis-aligned box by centre and size (the z extent is carried but rarely used).
struct Bounds {
    Vector3 center;
    Vector3 size;
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}
    constexpr bool operator==(const Bounds&) const = default;
    // Half the size, the distance from the centre to each face.
    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }
    void Encapsulate(Vector3 p);
};

// Grows the box just enough to hold p; a point already inside leaves its extent as it was. A
// default Bounds is a point at the origin, so the origin stays included: adding (4, 2, 0) to it
// gives centre (2, 1, 0) and size (4, 2, 0).
inline void Bounds::Encapsulate(Vector3 p) {
    // Both corners are taken before center and size change, since Min and Max are computed from
    // those fields.
    Vector3 lo = Min(), hi = Max();
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

// Multiply degrees by this to get radians: 90 becomes about 1.5708.
constexpr float Deg2Rad = 3.14159265358979323846f / 180.f;
constexpr float Rad2Deg = 180.f / 3.14159265358979323846f;

// Brings values below 0 up to 0 and values above 1 down to 1.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace Engine
