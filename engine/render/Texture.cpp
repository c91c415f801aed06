#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace Engine {

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return std::shared_ptr<Texture>(new Texture(surface));
}

Texture::~Texture() {
    // A copy made for a display that has closed went with its renderer already.
    if (_texture && _generation == Display::Generation()) SDL_DestroyTexture(_texture);
    SDL_FreeSurface(_surface);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (_texture && _renderer == renderer && _generation == Display::Generation()) return _texture;
    if (_texture && _generation == Display::Generation()) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    _renderer = renderer;
    _generation = Display::Generation();
    if (!_texture) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return _texture;
}

void Texture::SetSmooth(bool smooth) {
    _smooth = smooth;
    if (_texture && _generation == Display::Generation())
        SDL_SetTextureScaleMode(_texture, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

} // namespace Engine
