#pragma once
// Pixels that can be drawn. The surface stays in memory and the GPU copy is made on the first draw
// with the open display, so sprites and texts can be made before a window exists (logic tests,
// start-up) and survive a display being closed and opened again.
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

private:
    explicit Texture(SDL_Surface* surface) : _surface(surface) {}
    SDL_Surface* _surface;
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _renderer = nullptr;
    uint64_t _generation = 0;
    bool _smooth = true;
};

} // namespace Engine
