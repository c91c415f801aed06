/*
 * Turns the object's rectangle, with or without a sprite, into tinted polygons and hands them to
 * the painter as triangles. BuildMesh takes the area from DrawnRect, covers it through Cover with
 * one quad or a sliced set, and lets ApplyFill cut away what the fill hides. Polygons stay in the
 * object's local space; Draw passes the local-to-world transform along with them. No mesh is kept
 * between calls, so a changed property shows at the next Draw.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/ShineEffect.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/draw/UiShapes.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Canvas units per sprite pixel: a sprite made at the usual 100 pixels per unit shows one pixel
// per canvas unit.
float UnitsPerPixel(const Sprite& sprite) {
    return Sprite::DefaultPixelsPerUnit / sprite.PixelsPerUnit();
}

// Pixels to texture fractions: 64 pixels of a 256-wide texture give 0.25. Without a texture the
// divisor is 1, and Draw passes a null texture.
Rect SpriteUv(const Sprite& sprite) {
    const auto& texture = sprite.GetTexture();
    SDL_Rect r = sprite.Rect();
    float w = texture ? static_cast<float>(texture->Width()) : 1.f;
    float h = texture ? static_cast<float>(texture->Height()) : 1.f;
    return {r.x / w, r.y / h, r.w / w, r.h / h};
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Keeps the part of each polygon where Dot(normal, point) <= limit and drops polygons that are cut
// away entirely.
std::vector<UiPolygon> CutAll(const std::vector<UiPolygon>& polygons, Vector2 normal, float limit) {
    std::vector<UiPolygon> out;
    for (const UiPolygon& p : polygons) {
        UiPolygon cut = UiMesh::Cut(p, normal, limit);
        if (!cut.empty()) out.push_back(std::move(cut));
    }
    return out;
}

// Direction the radial sweep starts from, in degrees counter-clockwise from +x.
float StartAngle(Image::FillOrigin origin) {
    // Indexed by the enum's value, so the order must follow FillOrigin's declaration.
    static constexpr float Angles[] = {180, 0, -90, 90}; // Left, Right, Bottom, Top
    return Angles[static_cast<int>(origin)];
}

} // namespace

void Image::SetNativeSize() {
    if (!_sprite) return;
    SDL_Rect r = _sprite->Rect();
    float units = UnitsPerPixel(*_sprite);
    GetRectTransform().SetSizeDelta({r.w * units, r.h * units});
}

LayoutSizes Image::NaturalSize(RectTransform::Axis axis) const {
    if (!_sprite) return {};
    SDL_Rect r = _sprite->Rect();
    float size = (axis == RectTransform::Axis::Horizontal ? r.w : r.h) * UnitsPerPixel(*_sprite);
    return {0, size, 0};
}

// Fits the sprite's proportions inside the rectangle and lets the pivot share out the slack. A
// square sprite in a 200 by 100 rectangle is 100 wide; pivot.x 0.5 starts it 50 in from the left,
// pivot.x 0 at the left edge.
Rect Image::DrawnRect() const {
    Rect local = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite || _type == Type::Sliced) return local;
    SDL_Rect r = _sprite->Rect();
    if (r.w <= 0 || r.h <= 0 || local.width <= 0 || local.height <= 0) return local;
    float aspect = static_cast<float>(r.w) / r.h;
    Vector2 pivot = GetRectTransform().Pivot();
    if (local.width / local.height > aspect) {
        float w = local.height * aspect;
        return {local.x + (local.width - w) * pivot.x, local.y, w, local.height};
    }
    float h = local.width / aspect;
    return {local.x, local.y + (local.height - h) * pivot.y, local.width, h};
}

std::vector<UiPolygon> Image::Cover(const Rect& local) const {
    Color tint = DrawColor();
    if (!_sprite) return {UiMesh::Quad(local, {0, 0, 1, 1}, tint)};
    Rect uv = SpriteUv(*_sprite);
    SpriteBorder border = _sprite->Border();
    if (_type != Type::Sliced || border.IsZero()) return {UiMesh::Quad(local, uv, tint)};
    float units = UnitsPerPixel(*_sprite) * _borderScale;
    SDL_Rect r = _sprite->Rect();
    // Rect serves here as four border widths in the order left, bottom, right, top, not as a
    // position and size. _borderScale affects only these widths, not the texture borders.
    Rect localBorder{border.Left * units, border.Bottom * units, border.Right * units, border.Top * units};
    Rect uvBorder{uv.width * border.Left / r.w, uv.height * border.Bottom / r.h,
                  uv.width * border.Right / r.w, uv.height * border.Top / r.h};
    return UiMesh::Sliced(local, uv, localBorder, uvBorder, tint);
}

std::vector<UiPolygon> Image::ApplyFill(std::vector<UiPolygon> polygons, const Rect& local) const {
    float amount = _fillAmount;
    switch (_fillMethod) {
    case FillMethod::None:
        return polygons;
    case FillMethod::Horizontal:
        if (_fillOrigin == FillOrigin::Right)
            return CutAll(polygons, {-1, 0}, -(local.xMax() - amount * local.width));
        // Any origin but Right fills from the left. Right uses the same test negated: 25% of a bar
        // from 0 to 200 keeps -x <= -150, that is x >= 150.
        return CutAll(polygons, {1, 0}, local.x + amount * local.width);
    case FillMethod::Vertical:
        if (_fillOrigin == FillOrigin::Top)
            return CutAll(polygons, {0, -1}, -(local.yMax() - amount * local.height));
        // Any origin but Top, the default Left included, fills upwards from the bottom.
        return CutAll(polygons, {0, 1}, local.y + amount * local.height);
    case FillMethod::Radial360:
        break;
    }
    if (amount <= 0) return {};
    if (amount >= 1) return polygons;
    // The pie is swept in the rectangle's own proportions (a quarter fill reaches a corner), in
    // pieces of at most a quarter turn so each piece is the overlap of two half-planes.
    Vector2 c = local.Center();
    float w = std::max(local.width, 1e-6f), h = std::max(local.height, 1e-6f);
    float start = StartAngle(_fillOrigin);
    // Angles grow counter-clockwise, so a clockwise sweep is negative. A 0.6 fill sweeps 216
    // degrees, in three pieces of 72.
    float sweep = amount * 360.f * (_fillClockwise ? -1.f : 1.f);
    std::vector<UiPolygon> out;
    int pieces = static_cast<int>(std::ceil(std::fabs(sweep) / 90.f));
    for (int i = 0; i < pieces; ++i) {
        float a0 = start + sweep * i / pieces;
        float a1 = start + sweep * (i + 1) / pieces;
        // The cuts below need a0 to be the smaller angle; a clockwise piece arrives reversed, such
        // as 90 to 0.
        if (a1 < a0) std::swap(a0, a1);
        a0 *= Deg2Rad;
        a1 *= Deg2Rad;
        // Counter-clockwise of the ray at a0 and clockwise of the ray at a1, in unit-square space.
        Vector2 n0{std::sin(a0) / w, -std::cos(a0) / h};
        Vector2 n1{-std::sin(a1) / w, std::cos(a1) / h};
        // A limit of Dot(n, c) runs each cutting line through the centre.
        auto piece = CutAll(CutAll(polygons, n0, Dot(n0, c)), n1, Dot(n1, c));
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

std::vector<UiPolygon> Image::BuildMesh() const {
    Rect local = DrawnRect();
    if (local.width <= 0 || local.height <= 0) return {};
    bool linear = _fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical;
    if (linear && _type == Type::Sliced && _sprite && !_sprite->Border().IsZero() && _fillAmount > 0) {
        // A sliced bar grows from its origin with its rounded ends; below the width of its two
        // ends it is cut instead, so an empty bar shows nothing.
        SpriteBorder b = _sprite->Border();
        float units = UnitsPerPixel(*_sprite) * _borderScale;
        Rect grown = local;
        if (_fillMethod == FillMethod::Horizontal) {
            // On a 200-wide bar with ends of 10 units each, half full gives 100; 5% gives 10,
            // raised to 20 so both ends fit.
            float w = std::min(local.width, std::max(_fillAmount * local.width, (b.Left + b.Right) * units));
            if (_fillOrigin == FillOrigin::Right) grown.x = local.xMax() - w;
            grown.width = w;
        } else {
            float hgt =
                std::min(local.height, std::max(_fillAmount * local.height, (b.Bottom + b.Top) * units));
            if (_fillOrigin == FillOrigin::Top) grown.y = local.yMax() - hgt;
            grown.height = hgt;
        }
        // The cut is measured on the full rectangle, not the grown one. At half full it falls on
        // the grown bar's edge and removes nothing; at 5% it trims the 20-unit bar to 10.
        return ApplyFill(Cover(grown), local);
    }
    return ApplyFill(Cover(local), local);
}

void Image::Draw(UiPainter& painter) const {
    auto polygons = BuildMesh();
    if (polygons.empty()) return;
    SDL_Texture* texture = nullptr;
    if (_sprite && _sprite->GetTexture()) {
        texture = _sprite->GetTexture()->Get(painter.Renderer());
        if (!texture) return;
    }
    Affine2D toWorld = GetTransform().LocalToWorld();
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    // A fully transparent image skips its own triangles but can still carry the shine.
    if (DrawColor().a > 0) {
        UiMesh::Triangulate(polygons, vertices, indices);
        painter.DrawTriangles(texture, toWorld, vertices, indices);
    }

    auto* shine = GetComponent<ShineEffect>();
    if (!shine || !shine->IsActiveAndEnabled() || !shine->IsShowing()) return;
    // The band is built from the polygons the fill has already cut.
    auto band = shine->Band(polygons, DrawnRect());
    if (band.empty()) return;
    SDL_Texture* light = nullptr;
    if (_sprite && _sprite->GetTexture()) {
        auto silhouette = UiShapes::Silhouette(_sprite->GetTexture());
        light = silhouette ? silhouette->Get(painter.Renderer()) : nullptr;
        if (!light) return;
    }
    vertices.clear();
    indices.clear();
    UiMesh::Triangulate(band, vertices, indices);
    painter.DrawTriangles(light, toWorld, vertices, indices, true);
}

} // namespace Engine
