/*
 * Owns an SDL surface and makes one renderer copy of it on demand. Get reuses that copy while both
 * renderer and display generation match, and otherwise rebuilds it from the surface; the
 * generation also decides whether an old handle may still be destroyed.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/ScaledCopies.h"

namespace Engine {

namespace {
uint64_t NextSerial = 1;
uint64_t UploadCount = 0;
} // namespace

Texture::Texture(SDL_Surface* surface) : _surface(surface), _serial(NextSerial++) {}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Texture>(new Texture(surface));
}

Texture::~Texture() {
    ScaledCopies::Forget(_serial);
    // A copy made for a display that has closed went with its renderer already.
    if (_texture && _generation == Display::Generation()) SDL_DestroyTexture(_texture);
    SDL_FreeSurface(_surface);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (_texture && _renderer == renderer && _generation == Display::Generation()) return _texture;
    // A handle from an earlier generation is only overwritten, because its renderer already took
    // it along.
    if (_texture && _generation == Display::Generation()) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    ++UploadCount;
    _renderer = renderer;
    _generation = Display::Generation();
    // The handle stays null after a failure, so the next call tries again.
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
    // Without a live copy the flag is just stored, and Get applies it on creation.
    if (_texture && _generation == Display::Generation())
        SDL_SetTextureScaleMode(_texture, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

uint64_t Texture::Uploads() {
    return UploadCount;
}

bool Texture::Opaque() {
    if (_opaque < 0) {
        _opaque = 1;
        const Uint32 alpha = _surface->format->Amask;
        if (alpha == 0) return true;
        // Alpha in other pixel sizes is not scanned; the answer is false, which merely keeps
        // blending on.
        if (_surface->format->BytesPerPixel != 4) return (_opaque = 0);
        for (int y = 0; y < _surface->h && _opaque; ++y) {
            // Rows are stepped by pitch, in bytes, because a row may be padded beyond w * 4.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) +
                                                              y * _surface->pitch);
            for (int x = 0; x < _surface->w; ++x)
                if ((row[x] & alpha) != alpha) {
                    _opaque = 0;
                    break;
                }
        }
    }
    return _opaque == 1;
}

} // namespace Engine
