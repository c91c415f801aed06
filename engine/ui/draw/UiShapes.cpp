/*
 * Computes white pictures pixel by pixel from distance formulas and keeps them in static caches. A
 * shape method clamps its arguments, builds a key from them and hands Cached a maker, which runs
 * only on a miss. The maker gives Paint a function for the alpha at a pixel centre, and the
 * surface becomes a Sprite, with nine-slice borders for the rounded shapes. Silhouette works apart
 * from this: it whitens a copy of an existing texture's surface and reuses it while the source is
 * alive.
 */
#include "engine/ui/draw/UiShapes.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Engine {

namespace {

// Signed distance from p to a rounded box centred at c with half extents h and corner radius r.
float RoundedBoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    // q is measured from the box shrunk by r on each side. Past its corners the square root gives
    // the round arc; inside it the larger, negative component counts. With half extents 6 and r 4,
    // a point 5.5 straight up from the centre gives 3.5 - 4 = -0.5.
    float qx = std::fabs(px - cx) - (hx - r);
    float qy = std::fabs(py - cy) - (hy - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    // t is the nearest point's place along the segment, clamped so that points past an end measure
    // to that end, which rounds the stroke's tips. The ends must differ, as the squared length is
    // the divisor.
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    float dx = px - (ax + vx * t), dy = py - (ay + vy * t);
    return std::sqrt(dx * dx + dy * dy);
}

// A white picture whose alpha is coverage(x, y) sampled at pixel centres.
SDL_Surface* Paint(int width, int height, const std::function<float(float, float)>& coverage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        auto* row = reinterpret_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.f, 1.f);
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

// Coverage of an edge at signed distance d (negative inside): a one-pixel ramp.
float Edge(float d) {
    // A pixel centre half a pixel inside is fully covered, one on the edge gets 0.5 and one half a
    // pixel outside gets 0.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// The key must name every value that changes the picture, or two different shapes would share one
// sprite.
std::shared_ptr<Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto sprite = make();
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SlicedSprite(const std::string& name, int size, int border,
                                     const std::function<float(float, float)>& coverage) {
    SDL_Surface* surface = Paint(size, size, coverage);
    if (!surface) return nullptr;
    auto sprite = Sprite::FromSurface(surface, Sprite::DefaultPixelsPerUnit, {0.5f, 0.5f}, name);
    if (sprite) sprite->SetBorder({border, border, border, border});
    return sprite;
}

} // namespace

std::shared_ptr<Sprite> UiShapes::RoundedRect(int radius) {
    radius = std::max(radius, 1);
    return Cached(Format("RoundedRect{0}", radius), [radius] {
        // Radius 8 gives border 10, size 22 and h 11. The box reaches 10 from the centre, leaving
        // one clear pixel around it, and the arcs stay inside the borders, so the two middle
        // pixels can stretch without distorting them.
        int border = radius + 2;
        int size = border * 2 + 2;
        float h = size / 2.f;
        return SlicedSprite(Format("RoundedRect{0}", radius), size, border, [=](float x, float y) {
            return Edge(RoundedBoxDistance(x, y, h, h, h - 1, h - 1, static_cast<float>(radius)));
        });
    });
}

std::shared_ptr<Sprite> UiShapes::RoundedOutline(int radius, int thickness) {
    radius = std::max(radius, 1);
    // Clamped before the key is built, so radius 4 with thickness 9 shares the sprite of thickness
    // 4.
    thickness = std::clamp(thickness, 1, radius);
    return Cached(Format("RoundedOutline{0}x{1}", radius, thickness), [radius, thickness] {
        int border = radius + 2;
        int size = border * 2 + 2;
        float h = size / 2.f;
        return SlicedSprite(
            Format("RoundedOutline{0}x{1}", radius, thickness), size, border, [=](float x, float y) {
                float d = RoundedBoxDistance(x, y, h, h, h - 1, h - 1, static_cast<float>(radius));
                // The second ramp cuts away what lies deeper than the rim: with thickness 2,
                // depths 0.5 and 1.5 stay full and 2.5 becomes 0.
                return std::min(Edge(d), Edge(-d - thickness));
            });
    });
}

std::shared_ptr<Sprite> UiShapes::SoftShadow(int radius, int blur) {
    radius = std::max(radius, 1);
    blur = std::max(blur, 1);
    return Cached(Format("SoftShadow{0}x{1}", radius, blur), [radius, blur] {
        // Leaves room for the falloff on both sides of the edge. Radius 8 and blur 4 give border
        // 18 and h 19 with the box reaching 14, so alpha gets to 0 at 18, one pixel before the
        // picture ends.
        int border = radius + blur * 2 + 2;
        int size = border * 2 + 2;
        float h = size / 2.f;
        return SlicedSprite(Format("SoftShadow{0}x{1}", radius, blur), size, border, [=](float x, float y) {
            float d = RoundedBoxDistance(x, y, h, h, h - 1 - blur, h - 1 - blur, static_cast<float>(radius));
            // Smooth falloff from the shape's edge inwards and outwards over the blur distance.
            float t = std::clamp(0.5f - d / (2.f * blur), 0.f, 1.f);
            return t * t * (3 - 2 * t);
        });
    });
}

std::shared_ptr<Sprite> UiShapes::Circle(int diameter) {
    diameter = std::max(diameter, 2);
    return Cached(Format("Circle{0}", diameter), [diameter] {
        float r = diameter / 2.f;
        SDL_Surface* surface = Paint(diameter + 2, diameter + 2, [=](float x, float y) {
            float dx = x - (r + 1), dy = y - (r + 1);
            return Edge(std::sqrt(dx * dx + dy * dy) - r);
        });
        return Sprite::FromSurface(surface, Sprite::DefaultPixelsPerUnit, {0.5f, 0.5f},
                                   Format("Circle{0}", diameter));
    });
}

std::shared_ptr<Sprite> UiShapes::Check(int size) {
    size = std::max(size, 8);
    return Cached(Format("Check{0}", size), [size] {
        float s = static_cast<float>(size);
        float half = s * 0.07f; // half the stroke width
        SDL_Surface* surface = Paint(size, size, [=](float x, float y) {
            // The nearer stroke wins, which joins both at their shared point. y runs down here, so
            // 0.74 is the tick's low corner.
            float d = std::min(SegmentDistance(x, y, s * 0.2f, s * 0.52f, s * 0.42f, s * 0.74f),
                               SegmentDistance(x, y, s * 0.42f, s * 0.74f, s * 0.8f, s * 0.28f));
            return Edge(d - half);
        });
        return Sprite::FromSurface(surface, Sprite::DefaultPixelsPerUnit, {0.5f, 0.5f},
                                   Format("Check{0}", size));
    });
}

std::shared_ptr<Texture> UiShapes::Silhouette(const std::shared_ptr<Texture>& texture) {
    static std::map<const Texture*, std::pair<std::weak_ptr<Texture>, std::shared_ptr<Texture>>> cache;
    if (!texture || !texture->Surface()) return nullptr;
    auto it = cache.find(texture.get());
    // A new texture can get the address of a freed one; the expired weak pointer tells them apart,
    // so a stale silhouette is not returned.
    if (it != cache.end() && !it->second.first.expired()) return it->second.second;
    // The cache owns its silhouettes, so entries of dead sources are dropped here, on a miss, to
    // keep it from growing.
    for (auto i = cache.begin(); i != cache.end();)
        i = i->second.first.expired() ? cache.erase(i) : std::next(i);
    // The conversion makes a new surface, so the source keeps its colours and the loop can rely on
    // R, G, B, A byte order.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(texture->Surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x)
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(copy);
    auto silhouette = Texture::FromSurface(copy);
    cache[texture.get()] = {texture, silhouette};
    return silhouette;
}

} // namespace Engine
