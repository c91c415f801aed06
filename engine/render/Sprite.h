#pragma once
// A picture to draw: a region of a texture, the point it hangs from (pivot) and how many of its
// pixels make one world unit. Sprites are shared; the ones loaded by name are loaded once.
//
//   auto tile = Sprite::Load("SingleDefault");   // <data>/sprites/SingleDefault.png
//   auto cat = Sprite::LoadAsset("picturesets/Animals/3.png");
//
// A loaded picture takes its pixels per unit and nine-slice border from the nearest index.json
// (its folder's, else a parent's inside the data folder) that the asset generator writes beside
// its pictures: "PixelsPerCell" or "PictureSize" is the pixels of one board cell, which is one
// world unit; "Sprites": [{"Name", "Border": {"Left", "Top", "Right", "Bottom"}}] the borders.
// Without an index a picture has 100 pixels per unit and no border.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Edges that stay unscaled when a sprite is drawn sliced (nine-slice), in texture pixels.
struct SpriteBorder {
    int Left = 0, Bottom = 0, Right = 0, Top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.f;

    // rect is in texture pixels, measured from the image's top-left corner as it is stored;
    // pivot is normalized, (0, 0) the sprite's bottom-left corner and (0.5, 0.5) its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, SDL_Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DefaultPixelsPerUnit, std::string name = "");
    // A sprite of a whole surface made at run time; takes ownership of the surface.
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface,
                                               float pixelsPerUnit = DefaultPixelsPerUnit,
                                               Vector2 pivot = {0.5f, 0.5f}, std::string name = "");
    // <data>/sprites/<name>.png. Missing or unreadable files give nullptr and one warning.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    // A PNG by its path inside the data folder. Same caching and failure rule as Load.
    static std::shared_ptr<Sprite> LoadAsset(std::string_view relativePath);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    SDL_Rect Rect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Width and height in world units.
    Vector2 Size() const { return {_rect.w / _pixelsPerUnit, _rect.h / _pixelsPerUnit}; }
    SpriteBorder Border() const { return _border; }
    void SetBorder(SpriteBorder border) { _border = border; }

private:
    Sprite() = default;
    std::shared_ptr<Texture> _texture;
    SDL_Rect _rect{0, 0, 0, 0};
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    SpriteBorder _border;
    std::string _name;
};

} // namespace Engine
