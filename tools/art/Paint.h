#pragma once
// What a shape is filled with: a colour per pixel (straight alpha). Gradients take their
// stops in order along the axis.
#include "engine/core/Math.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vesk::Quillo::Art {

using Engine::Color;
using Engine::Vector2;
using Paint = std::function<Color(Vector2)>;

struct GradientStop {
    float At;
    Color Colour;
};

Paint Solid(Color colour);
Paint LinearGradient(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
Paint LinearGradient(Vector2 from, Vector2 to, Color a, Color b);
Paint RadialGradient(Vector2 centre, float radius, std::vector<GradientStop> stops);
// Hue around the centre (rainbow wheels).
Paint ConicRainbow(Vector2 centre, float rotation = 0);

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
Color Hex(std::string_view text);
Color Mix(Color a, Color b, float t);
Color Lighter(Color c, float amount); // towards white
Color Darker(Color c, float amount);  // towards black
Color FromHsv(float hueDegrees, float saturation, float value, float alpha = 1);

} // namespace Vesk::Quillo::Art
