#pragma once
// Shapes as signed distance functions in pixels (negative inside). Combining distances gives
// unions, cut-outs, outlines and round corners for free, and one coverage rule turns any of
// them into an anti-aliased edge.
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace Vesk::Quillo::Art {

using Engine::Vector2;

class Shape {
public:
    using Function = std::function<float(Vector2)>;

    Shape() : _distance([](Vector2) { return 1e9f; }) {}
    explicit Shape(Function distance) : _distance(std::move(distance)) {}

    float operator()(Vector2 p) const { return _distance(p); }

    Shape operator|(const Shape& other) const; // union
    Shape operator&(const Shape& other) const; // intersection
    Shape operator-(const Shape& other) const; // this without other
    // Grows (positive) or shrinks (negative) the shape; growing also rounds its corners.
    Shape Offset(float amount) const;
    // A band of the given width centred on the edge.
    Shape Outline(float width) const;
    Shape Translated(Vector2 by) const;
    // Rotation in degrees about centre, clockwise on screen (y grows downwards).
    Shape Rotated(float degrees, Vector2 centre) const;
    Shape Scaled(float factor, Vector2 centre) const;
    // Mirrors across the vertical line x = axis.
    Shape MirroredX(float axis) const;
    // Smooth union with another shape, blending over radius pixels (blobs, jelly).
    Shape SmoothUnion(const Shape& other, float radius) const;

private:
    Function _distance;
};

Shape Circle(Vector2 centre, float radius);
Shape Ellipse(Vector2 centre, Vector2 radii);
// A rectangle from (x0, y0) to (x1, y1); radius rounds every corner.
Shape RoundedBox(float x0, float y0, float x1, float y1, float radius);
// Corner radii in the order top-left, top-right, bottom-right, bottom-left.
Shape RoundedBox(float x0, float y0, float x1, float y1, float tl, float tr, float br, float bl);
Shape Capsule(Vector2 a, Vector2 b, float radius);
Shape Polygon(std::vector<Vector2> points);
// A ring segment from angle a0 to a1 (degrees, 0 pointing right, clockwise on screen), with
// round caps.
Shape Arc(Vector2 centre, float radius, float a0, float a1, float thickness);
// A wedge of a disc between two angles (pie slices, gauges).
Shape Sector(Vector2 centre, float radius, float a0, float a1);
// Everything above the line y (half planes for cutting highlights).
Shape Above(float y);
Shape LeftOf(float x);

// Points of a star with the given number of points, outer and inner radius, first point up.
std::vector<Vector2> StarPoints(Vector2 centre, int points, float outer, float inner, float rotation = 0);
// Points of a regular polygon, first corner up.
std::vector<Vector2> RegularPoints(Vector2 centre, int corners, float radius, float rotation = 0);
Vector2 PointOnCircle(Vector2 centre, float radius, float degrees);

} // namespace Vesk::Quillo::Art
