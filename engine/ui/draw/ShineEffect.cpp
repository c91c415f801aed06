/*
 * Advances a sweep timer in Update and, on request, turns its position into polygons of light by
 * cutting the image's own polygons along the band's edges. Play must come first: without it Update
 * does nothing and Band returns no polygons.
 */
#include "engine/ui/draw/ShineEffect.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
} // namespace

void ShineEffect::Play() {
    _playing = true;
    _elapsed = 0;
}

void ShineEffect::Stop() {
    _playing = false;
    _elapsed = 0;
}

float ShineEffect::Location() const {
    return _playing ? Clamp01(_elapsed / _duration) : 0.f;
}

bool ShineEffect::IsShowing() const {
    return _playing && _elapsed > 0 && _elapsed < _duration;
}

void ShineEffect::Update() {
    if (!_playing) return;
    _elapsed += Time::UnscaledDeltaTime();
    if (_elapsed < _duration + _loopDelay) return;
    // The remainder carries the overshoot into the next sweep: with duration 1 and delay 1.5, an
    // elapsed 2.6 becomes 0.1, not 0.
    if (_loop)
        _elapsed = std::fmod(_elapsed, _duration + _loopDelay);
    else
        _playing = false;
}

std::vector<UiPolygon> ShineEffect::Band(const std::vector<UiPolygon>& polygons, const Rect& rect) const {
    if (!IsShowing()) return {};
    Vector2 n{std::cos(_angle * Deg2Rad), std::sin(_angle * Deg2Rad)};
    // The span of the image along the band's direction; the band enters and leaves it fully.
    float lo = std::min({Dot(n, {rect.x, rect.y}), Dot(n, {rect.xMax(), rect.y}),
                         Dot(n, {rect.x, rect.yMax()}), Dot(n, {rect.xMax(), rect.yMax()})});
    float hi = std::max({Dot(n, {rect.x, rect.y}), Dot(n, {rect.xMax(), rect.y}),
                         Dot(n, {rect.x, rect.yMax()}), Dot(n, {rect.xMax(), rect.yMax()})});
    // The minimum of 0.5 keeps the division by to - from below away from zero, even at width 0.
    // For a span of 0 to 100 and width 0.2, half is 10 and the centre travels from -10 to 110.
    float half = std::max(0.5f, (hi - lo) * _width * 0.5f);
    float centre = lo - half + (hi - lo + 2 * half) * Location();
    Color light{1, 1, 1, _brightness};

    std::vector<UiPolygon> out;
    // Two halves, rising to full light at the centre line and falling off again.
    for (int side = 0; side < 2; ++side) {
        float from = side == 0 ? centre - half : centre;
        float to = side == 0 ? centre : centre + half;
        for (const UiPolygon& polygon : polygons) {
            // The inner cut keeps what lies up to `to`; the outer one, with normal and limit
            // negated, keeps what lies from `from` onwards.
            UiPolygon piece = UiMesh::Cut(UiMesh::Cut(polygon, n, to), -n, -from);
            if (piece.empty()) continue;
            for (UiVertex& v : piece) {
                float t = (Dot(n, v.Position) - from) / (to - from);
                float strength = side == 0 ? t : 1 - t;
                v.Tint = {light.r, light.g, light.b, light.a * Clamp01(strength)};
            }
            out.push_back(std::move(piece));
        }
    }
    return out;
}

} // namespace Engine
