/*
 * Turns quads in local units into SDL draws on the frame. DrawSprite places a whole picture around
 * its pivot and DrawSliced cuts one into nine, or stretches it when it has no borders; both end in
 * DrawQuad. That splits the map into scale and turn, skips what lies off the frame, and draws a
 * cached scaled copy, a plain copy or a turned one. Tint, alpha and blend mode are state of the
 * texture, so they are set again before each draw.
 */
#include "engine/render/RenderView.h"

#include "engine/render/ScaledCopies.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Clamped first, as a value past 1 would wrap when narrowed to a byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

} // namespace

bool RenderView::DrawQuad(Texture& texture, SDL_Rect src, Rect local, const Affine2D& m, Color color) const {
    if (color.a <= 0.f || local.width <= 0.f || local.height <= 0.f || src.w <= 0 || src.h <= 0) return false;
    // The map as rotation times scale; a shear from rotated, unevenly scaled parents is dropped.
    float sx = std::hypot(m.a, m.b);
    if (sx < 1e-8f) return false;
    // The determinant over the x scale is the y scale with its sign, negative for a mirrored map.
    // With a = -1, d = 1 and b = c = 0, sx is 1, sy is -1 and degrees is -180, which the branch
    // below turns into a horizontal flip.
    float sy = (m.a * m.d - m.b * m.c) / sx;
    if (std::fabs(sy) < 1e-8f) return false;
    float degrees = -std::atan2(m.b, m.a) * Rad2Deg; // SDL turns clockwise on a y-down frame
    SDL_RendererFlip flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Half a turn and a vertical flip is a horizontal flip, which draws without rotating.
    if (flip == SDL_FLIP_VERTICAL && std::fabs(std::fabs(degrees) - 180.f) < 0.01f) {
        degrees = 0;
        flip = SDL_FLIP_HORIZONTAL;
    }

    Vector3 centerWorld = m.Apply(Vector3(local.Center()));
    Vector2 center = ToPixels(centerWorld.XY());
    float w = local.width * sx * _pixelsPerUnit;
    float h = local.height * std::fabs(sy) * _pixelsPerUnit;
    // Half the diagonal, so the circle around the centre holds the quad at any angle. The test may
    // let through a quad just off the frame but drops none that touches it.
    float reach = 0.5f * std::hypot(w, h);
    if (center.x + reach < 0 || center.x - reach > _width || center.y + reach < 0 ||
        center.y - reach > _height)
        return false;

    SDL_Texture* t = texture.Get(_renderer);
    if (!t) return false;
    const Uint8 alpha = ToByte(color.a);
    SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    const bool upright = flip == SDL_FLIP_NONE && std::fabs(degrees) < 0.01f;
    if (upright && texture.Smooth() && ScaledCopies::Applies(_renderer)) {
        // The software renderer truncates the rectangle to whole pixels; a copy of that size drawn
        // there pixel for pixel is what its own stretch would have drawn.
        SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
        bool opaque = false;
        // At the source's own size there is nothing to stretch, and the draw falls through to the
        // plain copy below.
        if (at.w > 0 && at.h > 0 && (at.w != src.w || at.h != src.h))
            if (SDL_Texture* copy = ScaledCopies::Find(_renderer, texture, src, at.w, at.h, &opaque)) {
                SDL_SetTextureColorMod(copy, ToByte(color.r), ToByte(color.g), ToByte(color.b));
                SDL_SetTextureAlphaMod(copy, alpha);
                SDL_SetTextureBlendMode(copy,
                                        opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_FRect whole{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                                static_cast<float>(at.h)};
                return SDL_RenderCopyF(_renderer, copy, nullptr, &whole) == 0;
            }
    }
    SDL_SetTextureColorMod(t, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(t, alpha);
    // Opaque pixels at full alpha blend to themselves: copying them is the same and cheaper.
    SDL_SetTextureBlendMode(t, alpha == 255 && texture.Opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Only resized or turned draws count. Sizes are compared after truncation: 64 texels drawn
    // 64.5 wide still count as unscaled. Draws from a scaled copy have returned above and are not
    // counted.
    if ((!upright || static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) &&
        SDL_RenderIsClipEnabled(_renderer))
        ++ClipSensitiveDraws();
    if (upright) return SDL_RenderCopyF(_renderer, t, &src, &dst) == 0;
    // A null centre turns the picture about the middle of dst, which is the point worked out as
    // center.
    return SDL_RenderCopyExF(_renderer, t, &src, &dst, degrees, nullptr, flip) == 0;
}

bool RenderView::DrawSprite(const Sprite& sprite, const Affine2D& toWorld, Color color) const {
    if (!sprite.GetTexture()) return false;
    Vector2 size = sprite.Size();
    Vector2 pivot = sprite.Pivot();
    // The pivot is a fraction of the size: 0.5 on a sprite 2 units wide puts its left edge at -1
    // and its right edge at 1.
    Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return DrawQuad(*sprite.GetTexture(), sprite.Rect(), local, toWorld, color);
}

bool RenderView::DrawSliced(const Sprite& sprite, Vector2 size, const Affine2D& toWorld, Color color) const {
    SpriteBorder border = sprite.Border();
    if (border.IsZero() || !sprite.GetTexture()) {
        // Without borders slicing is plain stretching.
        Vector2 natural = sprite.Size();
        if (natural.x <= 0 || natural.y <= 0) return false;
        Affine2D stretch;
        // The factor from natural to wanted size: 6 units from a sprite 2 wide gives 3. DrawSprite
        // has the pivot at the origin, so the pivot stays in place.
        stretch.a = size.x / natural.x;
        stretch.d = size.y / natural.y;
        return DrawSprite(sprite, toWorld * stretch, color);
    }
    SDL_Rect r = sprite.Rect();
    float ppu = sprite.PixelsPerUnit();
    // Borders wider than the drawn size shrink together so the corners never overlap.
    float left = border.Left / ppu, right = border.Right / ppu, bottom = border.Bottom / ppu,
          top = border.Top / ppu;
    // With left 3 and right 1 on a width of 2 the factor is 0.5, giving 1.5 and 0.5. The middle
    // column is then 0 wide, and DrawQuad skips it.
    float fitX = (left + right) > size.x && (left + right) > 0 ? size.x / (left + right) : 1.f;
    float fitY = (bottom + top) > size.y && (bottom + top) > 0 ? size.y / (bottom + top) : 1.f;
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;

    Vector2 pivot = sprite.Pivot();
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float xs[4] = {x0, x0 + left, x0 + size.x - right, x0 + size.x};
    const float ys[4] = {y0, y0 + bottom, y0 + size.y - top, y0 + size.y};
    const int us[4] = {r.x, r.x + border.Left, r.x + r.w - border.Right, r.x + r.w};
    // Texture rows run downwards: the sprite's bottom edge is the rect's last row.
    const int vs[4] = {r.y + r.h, r.y + r.h - border.Bottom, r.y + border.Top, r.y};
    bool any = false;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // vs falls as j rises, so a piece's top row is vs[j + 1]. For r.y 0, r.h 10, Bottom 2
            // and Top 3, vs is 10, 8, 3, 0, and j = 0 takes rows 8 and 9.
            SDL_Rect src{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // The call stands left of the ||, or the first piece drawn would stop the rest from
            // being drawn.
            any = DrawQuad(*sprite.GetTexture(), src, local, toWorld, color) || any;
        }
    }
    return any;
}

size_t& RenderView::ClipSensitiveDraws() {
    static size_t count = 0;
    return count;
}

void RenderView::FillRect(Rect local, const Affine2D& toWorld, Color color) const {
    if (color.a <= 0.f) return;
    // Only two opposite corners are mapped. The y flip or a mirrored map can swap them, hence the
    // min and fabs below.
    Vector2 a = ToPixels(toWorld.Apply(Vector3(local.x, local.y)).XY());
    Vector2 b = ToPixels(toWorld.Apply(Vector3(local.xMax(), local.yMax())).XY());
    SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRectF(_renderer, &rect);
}

} // namespace Engine
