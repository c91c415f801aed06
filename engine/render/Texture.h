#pragma once
// Pixels that can be drawn. The surface stays in memory and the GPU copy is made on the first draw
// with the open display, so sprites and texts can be made before a window exists (logic tests,
// start-up) and survive a display being closed and opened again. The pixels do not change once
// wrapped: copies made from them (scaled copies, cached layers) rely on it.
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace Engine {

class Texture {
public:
    // Takes ownership of surface; nullptr for no surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    SDL_Surface* Surface() const { return _surface; }
    // The renderer's copy, made when first asked for; nullptr when the renderer refuses it.
    SDL_Texture* Get(SDL_Renderer* renderer);
    // Smooth (linear) scaling by default; pixel art may want it off.
    void SetSmooth(bool smooth);
    bool Smooth() const { return _smooth; }
    // Every pixel fully opaque (worked out on first asking): drawn without blending, it looks the same.
    bool Opaque();
    // Tells this texture from every other one made in the process, even at a reused address.
    uint64_t Serial() const { return _serial; }
    // How many renderer copies have been made in the process so far.
    static uint64_t Uploads();

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* _surface;
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _renderer = nullptr;
    uint64_t _generation = 0;
    bool _smooth = true;
    uint64_t _serial;
    int _opaque = -1; // not yet known
};

} // namespace Engine
