#include "framework/ui/alert/GameAlertModel.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace Vesk::Quillo {

namespace {

struct BadgeLook {
    AlertType Type;
    const char* Badge; // a round button of the interface art
    const char* Icon;  // a white glyph of the icon art, or nullptr
    const char* Glyph; // else this text, drawn in white with the icons' dark outline
};

constexpr std::array<BadgeLook, 4> Looks{{
    {AlertType::Warning, "ButtonRoundOrange", nullptr, "!"},
    {AlertType::Error, "ButtonRoundRed", "IconClose", nullptr},
    {AlertType::Info, "ButtonRoundBlue", nullptr, "i"},
    {AlertType::Success, "ButtonRoundGreen", "IconCheck", nullptr},
}};

// The round buttons are 112 pixels square; their face is a circle centred a little above the
// middle, over the lower lip.
constexpr int FaceCentreX = 56;
constexpr int FaceCentreY = 52;
constexpr int IconSize = 80;       // an icon's 128-pixel square, glyph and margin, on the face
constexpr int GlyphPixelSize = 78; // the text glyph's font size
constexpr int OutlineRadius = 4;
constexpr SDL_Color OutlineColor{52, 64, 88, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface NewSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

// A copy of the sprite's pixels in one known format.
Surface CopyOf(const Engine::Sprite& sprite) {
    SDL_Surface* source = sprite.GetTexture() ? sprite.GetTexture()->Surface() : nullptr;
    if (!source) return nullptr;
    SDL_Rect area = sprite.Rect();
    Surface copy = NewSurface(area.w, area.h);
    if (!copy) return nullptr;
    // A plain copy of the pixels; the shared sprite keeps its own blend mode.
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &area, copy.get(), nullptr);
    SDL_SetSurfaceBlendMode(source, mode);
    return copy;
}

Surface Scaled(SDL_Surface* source, int width, int height) {
    Surface scaled = NewSurface(width, height);
    if (!scaled || SDL_SoftStretchLinear(source, nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

// The smallest rectangle holding every pixel that is not fully see-through.
SDL_Rect OpaqueBounds(SDL_Surface* surface) {
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b, &a);
            if (a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(surface);
    if (right < left) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// White text with a dark rim, cropped to the glyph itself so it centres by its ink, not by the
// font's line box.
Surface OutlinedGlyph(const char* text) {
    Engine::TextStyle style;
    style.Bold = true;
    style.PixelSize = GlyphPixelSize;
    auto texture = Engine::TextRasterizer::Render(text, style);
    if (!texture) return nullptr;
    Surface white = NewSurface(texture->Width(), texture->Height());
    if (!white) return nullptr;
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(texture->Surface(), &mode);
    SDL_SetSurfaceBlendMode(texture->Surface(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(texture->Surface(), nullptr, white.get(), nullptr);
    SDL_SetSurfaceBlendMode(texture->Surface(), mode);

    SDL_Rect ink = OpaqueBounds(white.get());
    if (ink.w == 0) return nullptr;
    Surface glyph = NewSurface(ink.w + 2 * OutlineRadius, ink.h + 2 * OutlineRadius);
    if (!glyph) return nullptr;
    SDL_SetSurfaceBlendMode(white.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(white.get(), OutlineColor.r, OutlineColor.g, OutlineColor.b);
    for (int dy = -OutlineRadius; dy <= OutlineRadius; ++dy)
        for (int dx = -OutlineRadius; dx <= OutlineRadius; ++dx) {
            if (dx * dx + dy * dy > OutlineRadius * OutlineRadius) continue;
            SDL_Rect at{OutlineRadius + dx, OutlineRadius + dy, ink.w, ink.h};
            SDL_BlitSurface(white.get(), &ink, glyph.get(), &at);
        }
    SDL_SetSurfaceColorMod(white.get(), 255, 255, 255);
    SDL_Rect at{OutlineRadius, OutlineRadius, ink.w, ink.h};
    SDL_BlitSurface(white.get(), &ink, glyph.get(), &at);
    return glyph;
}

Surface GlyphOf(const BadgeLook& look) {
    if (look.Glyph) return OutlinedGlyph(look.Glyph);
    auto icon = Engine::Sprite::Load(look.Icon);
    if (!icon) return nullptr;
    Surface copy = CopyOf(*icon);
    return copy ? Scaled(copy.get(), IconSize, IconSize) : nullptr;
}

const BadgeLook* LookOf(AlertType type) {
    for (const BadgeLook& look : Looks)
        if (look.Type == type) return &look;
    return nullptr;
}

} // namespace

std::shared_ptr<Engine::Sprite> GameAlertModel::CreateBadge(AlertType type) {
    const BadgeLook* look = LookOf(type);
    if (!look) return nullptr;
    auto badge = Engine::Sprite::Load(look->Badge);
    if (!badge) return nullptr;
    Surface canvas = CopyOf(*badge);
    if (!canvas) return badge;
    if (Surface glyph = GlyphOf(*look)) {
        SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{FaceCentreX - glyph->w / 2, FaceCentreY - glyph->h / 2, glyph->w, glyph->h};
        SDL_BlitSurface(glyph.get(), nullptr, canvas.get(), &at);
    }
    std::string name = std::string("Alert") + Engine::EnumName(type);
    return Engine::Sprite::FromSurface(canvas.release(), badge->PixelsPerUnit(), {0.5f, 0.5f}, name);
}

std::shared_ptr<UI::AlertModel> GameAlertModel::Create() {
    auto model = std::make_shared<UI::AlertModel>();
    model->WarningSprite = CreateBadge(AlertType::Warning);
    model->ErrorSprite = CreateBadge(AlertType::Error);
    model->InfoSprite = CreateBadge(AlertType::Info);
    model->SuccessSprite = CreateBadge(AlertType::Success);
    return model;
}

} // namespace Vesk::Quillo
