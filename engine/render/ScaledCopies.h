#pragma once
// Copies of textures already scaled to the size they are drawn at, for SDL's software renderer.
//
// Drawn scaled, a picture costs the software renderer a fresh surface and a smooth stretch on
// every draw before it is blended. A copy stretched once the same way (SDL's own linear stretch
// into a surface of the drawn size) and drawn pixel for pixel gives the very same pixels, so a
// tile drawn at the board's cell size frame after frame is stretched once. A size is kept from its
// second request on, so sizes that pass by during a tween are not kept at all; the least recently
// used copies go first beyond MaxBytes. Accelerated renderers scale in hardware and get no copies.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace Engine {

class Texture;

class ScaledCopies {
public:
    static constexpr size_t MaxBytes = 32u << 20;

    // Whether the renderer draws in software, where copies pay.
    static bool Applies(SDL_Renderer* renderer);
    // On by default; off, Find finds nothing and every copy is dropped.
    static void SetEnabled(bool enabled);
    // The texture's src part stretched to width x height for the renderer, with its blend mode set
    // to what its pixels need (none when all opaque); nullptr when not kept (yet) or not made.
    static SDL_Texture* Find(SDL_Renderer* renderer, Texture& texture, SDL_Rect src, int width, int height,
                             bool* opaque);
    // Drops every copy of a texture (it is going away).
    static void Forget(uint64_t textureSerial);

    static size_t Count();
    static size_t Bytes();
    // Drops every copy.
    static void Clear();
};

} // namespace Engine
