/*
 * Supplies the paints that shapes are filled with, each a function from a point to a colour, and
 * the helpers that make and mix colours. The linear and radial gradients reduce a point to a
 * number t and let Sample look up its colour. They capture their arguments by value, so a paint
 * outlives the call that made it.
 */
#include "tools/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Vesk::Quillo::Art {

namespace {

// Needs at least one stop, in ascending order; t beyond either end takes the end colour. With
// stops at 0, 0.4 and 1, t = 0.7 lies halfway through the last span.
Color Sample(const std::vector<GradientStop>& stops, float t) {
    if (t <= stops.front().At) return stops.front().Colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].At) {
            float span = stops[i].At - stops[i - 1].At;
            float k = span > 0 ? (t - stops[i - 1].At) / span : 1;
            return Mix(stops[i - 1].Colour, stops[i].Colour, k);
        }
    }
    return stops.back().Colour;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Paint Solid(Color colour) {
    return [colour](Vector2) { return colour; };
}

Paint LinearGradient(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    Vector2 axis = to - from;
    float length2 = axis.x * axis.x + axis.y * axis.y;
    return [=](Vector2 p) {
        Vector2 d = p - from;
        // Projects the point onto the axis, so t is constant across it. Equal end points give t =
        // 0 instead of a division by zero.
        float t = length2 > 0 ? (d.x * axis.x + d.y * axis.y) / length2 : 0;
        return Sample(stops, t);
    };
}

Paint LinearGradient(Vector2 from, Vector2 to, Color a, Color b) {
    return LinearGradient(from, to, {{0, a}, {1, b}});
}

Paint RadialGradient(Vector2 centre, float radius, std::vector<GradientStop> stops) {
    return [=](Vector2 p) { return Sample(stops, (p - centre).Magnitude() / radius); };
}

Paint ConicRainbow(Vector2 centre, float rotation) {
    return [=](Vector2 p) {
        float a = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / 3.14159265f + rotation;
        // atan2 can be negative, and fmod keeps the sign, hence the added two turns.
        a = std::fmod(a + 720, 360.f);
        return FromHsv(a, 0.75f, 1);
    };
}

Color Hex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("Not a colour: " + std::string(text));
    // Alpha starts at 255, so six digits give an opaque colour.
    int v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("Not a colour: " + std::string(text));
        v[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(v[0], v[1], v[2], v[3]);
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Color Lighter(Color c, float amount) {
    // Taking the colour's own alpha leaves its transparency unchanged.
    Color white{1, 1, 1, c.a};
    return Mix(c, white, amount);
}

Color Darker(Color c, float amount) {
    Color black{0, 0, 0, c.a};
    return Mix(c, black, amount);
}

Color FromHsv(float hue, float s, float v, float alpha) {
    // Wraps any finite hue into one turn: -30 becomes 330.
    hue = std::fmod(std::fmod(hue, 360.f) + 360.f, 360.f);
    float c = v * s, x = c * (1 - std::abs(std::fmod(hue / 60, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, alpha};
}

} // namespace Vesk::Quillo::Art
