/*
 * Builds the polygons images are drawn from, clips them against straight lines and flattens them
 * into vertex and index buffers. The functions keep no state, so they can be chained: cut pieces
 * can be cut again or triangulated like whole quads.
 */
#include "engine/ui/draw/UiMesh.h"

#include <algorithm>

namespace Engine {

namespace {
UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
    return {a.Position + (b.Position - a.Position) * t, a.Uv + (b.Uv - a.Uv) * t,
            Color::Lerp(a.Tint, b.Tint, t)};
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
} // namespace

UiPolygon UiMesh::Quad(const Rect& local, const Rect& uv, Color tint) {
    return {
        {{local.x, local.y}, {uv.x, uv.yMax()}, tint},
        {{local.x, local.yMax()}, {uv.x, uv.y}, tint},
        {{local.xMax(), local.yMax()}, {uv.xMax(), uv.y}, tint},
        {{local.xMax(), local.y}, {uv.xMax(), uv.yMax()}, tint},
    };
}

// Walks the edges in order, keeping vertices inside the limit and adding one where an edge crosses
// it, so the winding is preserved.
UiPolygon UiMesh::Cut(const UiPolygon& polygon, Vector2 normal, float limit) {
    UiPolygon out;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const UiVertex& a = polygon[i];
        const UiVertex& b = polygon[(i + 1) % n];
        float da = Dot(normal, a.Position) - limit;
        float db = Dot(normal, b.Position) - limit;
        if (da <= 0) out.push_back(a);
        // The strict signs matter: a vertex exactly on the line is already kept above and would
        // otherwise be added twice. With da = -2 and db = 6 the crossing lies at t = 0.25.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(Mix(a, b, da / (da - db)));
    }
    // A remnant of one or two points has no area, so callers get an empty polygon to test for.
    return out.size() >= 3 ? out : UiPolygon{};
}

std::vector<UiPolygon> UiMesh::Sliced(const Rect& local, const Rect& uv, const Rect& border,
                                      const Rect& uvBorder, Color tint) {
    // border: x = left, y = bottom, width = right, height = top.
    float left = border.x, bottom = border.y, right = border.width, top = border.height;
    // Borders of 30 and 30 on a width of 40 scale by 2/3 to 20 each, leaving no middle. The uv
    // borders aren't scaled, so corners shrink rather than get cropped.
    float fitX = left + right > local.width && left + right > 0 ? local.width / (left + right) : 1.f;
    float fitY = bottom + top > local.height && bottom + top > 0 ? local.height / (bottom + top) : 1.f;
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
    const float xs[4] = {local.x, local.x + left, local.xMax() - right, local.xMax()};
    const float ys[4] = {local.y, local.y + bottom, local.yMax() - top, local.yMax()};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.xMax() - uvBorder.width, uv.xMax()};
    // Texture rows run down: the bottom of the picture is uv's largest y.
    const float vs[4] = {uv.yMax(), uv.yMax() - uvBorder.y, uv.y + uvBorder.height, uv.y};
    std::vector<UiPolygon> out;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns and rows without extent are skipped, so fewer than nine pieces may come
            // back.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            out.push_back({
                {{xs[i], ys[j]}, {us[i], vs[j]}, tint},
                {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, tint},
                {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, tint},
                {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, tint},
            });
        }
    }
    return out;
}

void UiMesh::Triangulate(const std::vector<UiPolygon>& polygons, std::vector<UiVertex>& vertices,
                         std::vector<int>& indices) {
    for (const UiPolygon& polygon : polygons) {
        if (polygon.size() < 3) continue;
        // Indices are offset by the vertices already present, so calls can append to the same
        // buffers. A quad at base 4 gives 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
    }
}

} // namespace Engine
