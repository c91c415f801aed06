#pragma once
// White pictures made at run time for UI pieces the art set has no sprite for, drawn with soft,
// anti-aliased edges and tinted by the image colour. Rounded rectangles come with nine-slice
// borders so one picture serves panels of every size. Each is made once and shared.
#include <memory>

namespace Engine {

class Sprite;
class Texture;

class UiShapes {
public:
    // A filled rounded rectangle with corner radius in pixels; sliced, any size.
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    // Only the rim of a rounded rectangle, `thickness` pixels wide; sliced.
    static std::shared_ptr<Sprite> RoundedOutline(int radius, int thickness);
    // A soft shadow for a rounded rectangle: the shape blurred over `blur` pixels; sliced, drawn
    // a little larger than the panel it lies under.
    static std::shared_ptr<Sprite> SoftShadow(int radius, int blur);
    // A filled circle `diameter` pixels across.
    static std::shared_ptr<Sprite> Circle(int diameter);
    // A tick mark in a square of `size` pixels.
    static std::shared_ptr<Sprite> Check(int size);
    // A white silhouette of a texture (its alpha, white colour), for light effects over it.
    static std::shared_ptr<Texture> Silhouette(const std::shared_ptr<Texture>& texture);
};

} // namespace Engine
