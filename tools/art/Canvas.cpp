/*
 * Rasterises shapes and composites images in memory, with pixels held as floating-point colours
 * premultiplied by alpha. Fill asks a shape for its signed distance at each pixel centre, turns
 * that into coverage and lays the paint's colour over what is there, so the order of calls decides
 * what ends up on top. Drawing, masking and blurring change the canvas in place, while the
 * turning, tinting and outlining methods return a new one. Straight alpha appears only at the
 * borders: in colours passed in, and in the SDL surfaces that are read or written.
 */
#include "tools/art/Canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vesk::Quillo::Art {

using Engine::Color;

namespace {

// Once colours carry their alpha, blending, averaging and interpolation can treat the four
// channels alike, and transparent pixels add no colour of their own.
Color Premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Both arguments must be premultiplied. Half-transparent white, 0.5 in all channels, over opaque
// black gives grey 0.5 with alpha 1.
Color Over(Color src, Color dst) {
    float k = 1 - src.a;
    return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Gives 0.5 exactly on the edge, where the distance is 0. Without softness the change takes one
// pixel, from 0.5 outside to 0.5 inside; with it the change takes softness pixels along a smooth
// curve. Softness 8 at distance 2 gives t = 0.25 and a coverage of about 0.16.
float Coverage(float distance, float softness) {
    if (softness <= 0) return std::clamp(0.5f - distance, 0.f, 1.f);
    float t = std::clamp(0.5f - distance / softness, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

} // namespace

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, Color::Clear()) {
    // Zero is refused too, so the other methods can rely on at least one pixel, as the clamping in
    // DrawScaled does.
    if (width <= 0 || height <= 0) throw std::invalid_argument("Canvas size must be positive.");
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness, float opacity) {
    // Beyond this distance coverage is zero, so the pixel is skipped before the paint is called.
    float reach = softness > 0 ? softness * 0.5f + 0.5f : 0.5f;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            float d = shape(p);
            if (d >= reach) continue;
            float coverage = Coverage(d, softness) * opacity;
            if (coverage <= 0) continue;
            Color c = paint(p);
            // The paint returns straight alpha, so coverage scales the alpha alone and
            // premultiplying then carries it into the colour.
            c.a *= coverage;
            auto& dst = _pixels[Index(x, y)];
            dst = Over(Premultiplied(c), dst);
        }
    }
}

// The right and bottom limits are exclusive. Parts outside the canvas are cut off, and a reversed
// or empty range draws nothing.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Color colour) {
    Color src = Premultiplied(colour);
    for (int y = std::max(0, y0); y < std::min(_height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(_width, x1); ++x) {
            auto& dst = _pixels[Index(x, y)];
            dst = Over(src, dst);
        }
}

// Pixels that would land outside are skipped, so x and y may be negative. Opacity scales all four
// channels because the source is premultiplied already.
void Canvas::Draw(const Canvas& other, int x, int y, float opacity) {
    for (int sy = 0; sy < other._height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= _height) continue;
        for (int sx = 0; sx < other._width; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= _width) continue;
            auto& dst = _pixels[Index(dx, dy)];
            dst = Over(Scaled(other.At(sx, sy), opacity), dst);
        }
    }
}

void Canvas::DrawScaled(const Canvas& other, float x, float y, float width, float height) {
    // The scales are source pixels per target pixel, so width and height must not be zero.
    float scaleX = other._width / width;
    float scaleY = other._height / height;
    int x0 = std::max(0, static_cast<int>(std::floor(x)));
    int y0 = std::max(0, static_cast<int>(std::floor(y)));
    int x1 = std::min(_width, static_cast<int>(std::ceil(x + width)));
    int y1 = std::min(_height, static_cast<int>(std::ceil(y + height)));
    // Shrinking on either axis averages the whole source area under a target pixel, since four
    // samples would skip detail. Otherwise bilinear sampling is used.
    bool shrinking = scaleX > 1 || scaleY > 1;
    for (int dy = y0; dy < y1; ++dy) {
        for (int dx = x0; dx < x1; ++dx) {
            // Part of the destination pixel covered by the target rectangle, for soft borders.
            float cover = (std::min<float>(dx + 1, x + width) - std::max<float>(dx, x)) *
                          (std::min<float>(dy + 1, y + height) - std::max<float>(dy, y));
            if (cover <= 0) continue;
            Color sum = Color::Clear();
            if (shrinking) {
                // The source box under this pixel: halving a picture gives scale 2, so target
                // pixel 0 averages source columns 0 to 2. Partly covered source pixels count by
                // their covered share.
                float sx0 = (dx - x) * scaleX, sx1 = (dx + 1 - x) * scaleX;
                float sy0 = (dy - y) * scaleY, sy1 = (dy + 1 - y) * scaleY;
                float total = 0;
                for (int sy = std::max(0, static_cast<int>(std::floor(sy0)));
                     sy < std::min(other._height, static_cast<int>(std::ceil(sy1))); ++sy) {
                    float wy = std::min<float>(sy + 1, sy1) - std::max<float>(sy, sy0);
                    if (wy <= 0) continue;
                    for (int sx = std::max(0, static_cast<int>(std::floor(sx0)));
                         sx < std::min(other._width, static_cast<int>(std::ceil(sx1))); ++sx) {
                        float wx = std::min<float>(sx + 1, sx1) - std::max<float>(sx, sx0);
                        if (wx <= 0) continue;
                        Color c = other.At(sx, sy);
                        float w = wx * wy;
                        sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
                        total += w;
                    }
                }
                // Dividing by the weight actually gathered keeps the brightness right where the
                // box reaches past the source.
                if (total > 0) sum = Scaled(sum, 1 / total);
            } else {
                // The half-pixel shifts line up pixel centres. At double size, target pixel 0
                // samples at -0.25, which the clamp below turns into the edge pixel; the fade at
                // the border comes from cover alone.
                float sx = (dx + 0.5f - x) * scaleX - 0.5f;
                float sy = (dy + 0.5f - y) * scaleY - 0.5f;
                int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
                float fx = sx - ix, fy = sy - iy;
                auto sample = [&](int px, int py) {
                    px = std::clamp(px, 0, other._width - 1);
                    py = std::clamp(py, 0, other._height - 1);
                    return other.At(px, py);
                };
                Color a = Color::Lerp(sample(ix, iy), sample(ix + 1, iy), fx);
                Color b = Color::Lerp(sample(ix, iy + 1), sample(ix + 1, iy + 1), fx);
                sum = Color::Lerp(a, b, fy);
            }
            auto& dst = _pixels[Index(dx, dy)];
            dst = Over(Scaled(sum, std::min(cover, 1.f)), dst);
        }
    }
}

// Keeps what lies inside the shape and fades the rest to transparent, with a one-pixel smooth
// edge.
void Canvas::Mask(const Shape& shape) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            float coverage = Coverage(shape({x + 0.5f, y + 0.5f}), 0);
            auto& p = _pixels[Index(x, y)];
            p = Scaled(p, coverage);
        }
}

void Canvas::BoxBlur(int radius, int passes) {
    if (radius <= 0) return;
    // Each row or column is copied here first, because set overwrites pixels that the sliding
    // window still has to read.
    std::vector<Color> line(static_cast<size_t>(std::max(_width, _height)));
    auto blurLine = [&](auto get, auto set, int length) {
        for (int i = 0; i < length; ++i)
            line[i] = get(i);
        float norm = 1.f / (2 * radius + 1);
        Color sum = Color::Clear();
        // Positions outside count as transparent, so content touching the border fades there.
        auto at = [&](int i) { return (i < 0 || i >= length) ? Color::Clear() : line[i]; };
        for (int i = -radius; i <= radius; ++i) {
            Color c = at(i);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
        // The window of 2 * radius + 1 pixels slides by adding the entering pixel and dropping the
        // leaving one, so the cost does not grow with the radius. The value is written before the
        // sum moves on.
        for (int i = 0; i < length; ++i) {
            set(i, Scaled(sum, norm));
            Color in = at(i + radius + 1), out = at(i - radius);
            sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b, sum.a + in.a - out.a};
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < _height; ++y)
            blurLine([&](int i) { return _pixels[Index(i, y)]; },
                     [&](int i, Color c) { _pixels[Index(i, y)] = c; }, _width);
        for (int x = 0; x < _width; ++x)
            blurLine([&](int i) { return _pixels[Index(x, i)]; },
                     [&](int i, Color c) { _pixels[Index(x, i)] = c; }, _height);
    }
    // Repeated adding and subtracting can leave tiny negative remainders, which are cut off here.
    for (auto& p : _pixels)
        p = {std::max(p.r, 0.f), std::max(p.g, 0.f), std::max(p.b, 0.f), std::clamp(p.a, 0.f, 1.f)};
}

// Each pixel takes the highest alpha within a disc, and the result is white at that alpha. The
// extra radius in the test rounds the disc: for radius 2 the limit is 6, so (2, 1) belongs to it
// and (2, 2) does not.
Canvas Canvas::Dilated(int radius) const {
    Canvas result(_width, _height);
    std::vector<std::pair<int, int>> offsets;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius) offsets.emplace_back(dx, dy);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            float best = 0;
            for (auto [dx, dy] : offsets) {
                int sx = x + dx, sy = y + dy;
                if (sx < 0 || sy < 0 || sx >= _width || sy >= _height) continue;
                best = std::max(best, _pixels[Index(sx, sy)].a);
                if (best >= 1) break;
            }
            result._pixels[Index(x, y)] = {best, best, best, best};
        }
    return result;
}

// Keeps only the shape of the picture: its alpha times the colour's, with the picture's own
// colours dropped.
Canvas Canvas::Silhouette(Color colour) const {
    Canvas result(_width, _height);
    for (size_t i = 0; i < _pixels.size(); ++i) {
        float a = _pixels[i].a * colour.a;
        result._pixels[i] = {colour.r * a, colour.g * a, colour.b * a, a};
    }
    return result;
}

Canvas Canvas::Tinted(Color colour) const {
    Canvas result(_width, _height);
    for (size_t i = 0; i < _pixels.size(); ++i) {
        Color p = _pixels[i];
        // The pixel carries its own alpha already, so only the tint's alpha is multiplied into the
        // colours.
        result._pixels[i] = {p.r * colour.r * colour.a, p.g * colour.g * colour.a, p.b * colour.b * colour.a,
                             p.a * colour.a};
    }
    return result;
}

Canvas Canvas::RotatedQuarter(int turns) const {
    // Brings negative counts into 0 to 3 as well, so -1 becomes 3.
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0) return *this;
    bool swap = turns % 2 == 1;
    Canvas result(swap ? _height : _width, swap ? _width : _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            int nx = x, ny = y;
            // One turn is clockwise: the top left pixel moves to the top right. Width and height
            // change places for odd turns.
            if (turns == 1) nx = _height - 1 - y, ny = x;
            if (turns == 2) nx = _width - 1 - x, ny = _height - 1 - y;
            if (turns == 3) nx = y, ny = _width - 1 - x;
            result.Set(nx, ny, At(x, y));
        }
    return result;
}

Canvas Canvas::MirroredX() const {
    Canvas result(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            result.Set(_width - 1 - x, y, At(x, y));
    return result;
}

// Turns clockwise about the centre for positive degrees. The size stays the same, so corners that
// swing out are lost, and uncovered areas become transparent.
Canvas Canvas::Rotated(float degrees) const {
    Canvas result(_width, _height);
    float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    float cx = _width / 2.f, cy = _height / 2.f;
    auto sample = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
        return At(x, y);
    };
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // The source point that lands here: the inverse turn.
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            float sx = px * cs + py * sn + cx - 0.5f, sy = -px * sn + py * cs + cy - 0.5f;
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            float fx = sx - ix, fy = sy - iy;
            Color a = Color::Lerp(sample(ix, iy), sample(ix + 1, iy), fx);
            Color b = Color::Lerp(sample(ix, iy + 1), sample(ix + 1, iy + 1), fx);
            result.Set(x, y, Color::Lerp(a, b, fy));
        }
    return result;
}

Engine::Rect Canvas::OpaqueBounds(float threshold) const {
    // Starting with x1 at -1 marks that nothing was found, which gives an empty rectangle.
    // Otherwise both limits are inclusive, hence the + 1 in the size.
    int x0 = _width, y0 = _height, x1 = -1, y1 = -1;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (_pixels[Index(x, y)].a > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

// The surface passed in stays with the caller; only the converted copy is freed.
Canvas Canvas::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("Surface conversion failed: ") + SDL_GetError());
    Canvas canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through the pitch because a surface may pad them beyond four bytes per
        // pixel.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            canvas.Set(x, y, Premultiplied(Color::FromBytes(p[0], p[1], p[2], p[3])));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return canvas;
}

// The caller owns the returned surface and has to free it, as SavePng does.
SDL_Surface* Canvas::ToSurface() const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("Surface creation failed: ") + SDL_GetError());
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < _width; ++x) {
            Color c = _pixels[Index(x, y)];
            uint8_t* p = row + x * 4;
            uint8_t a = ToByte(c.a);
            if (a == 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // Undoes the premultiplication, as the surface holds straight alpha. ToByte clamps
            // colours that come out above 1.
            float k = 1 / std::max(c.a, 1e-6f);
            p[0] = ToByte(c.r * k);
            p[1] = ToByte(c.g * k);
            p[2] = ToByte(c.b * k);
            p[3] = a;
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

void Canvas::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* surface = ToSurface();
    int result = IMG_SavePNG(surface, path.string().c_str());
    // Freed before the result is checked, so a failed write does not leak the surface when it
    // throws.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("Could not write " + path.string() + ": " + IMG_GetError());
}

} // namespace Vesk::Quillo::Art
