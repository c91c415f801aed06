/*
 * Caches pictures already stretched to their drawn size, for the software renderer. Find answers
 * from the cache, declines the first request for a size, and on the second makes the copy and
 * evicts the least recently used ones past MaxBytes. Applies and Find call Follow before reading
 * the state, as a changed renderer or display generation empties the cache.
 */
#include "engine/render/ScaledCopies.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"

#include <list>
#include <map>
#include <set>
#include <tuple>

namespace Engine {

namespace {

// Texture (by serial, never reused), source rectangle and drawn size.
using Key = std::tuple<uint64_t, int, int, int, int, int, int>;

struct Copy {
    Key key;
    SDL_Texture* texture;
    size_t bytes;
    bool opaque;
};

struct Copies {
    std::list<Copy> recent; // most recently used first
    // Points into recent. List iterators survive a splice, so a hit can move its copy to the front
    // without touching this map.
    std::map<Key, std::list<Copy>::iterator> byKey;
    std::set<Key> askedOnce;
    size_t bytes = 0;
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    bool software = false;
    bool enabled = true;

    // Copies made for a display that has closed went with its renderer.
    void Follow(SDL_Renderer* current) {
        if (renderer == current && generation == Display::Generation()) return;
        Drop(generation == Display::Generation());
        renderer = current;
        generation = Display::Generation();
        SDL_RendererInfo info;
        software =
            current && SDL_GetRendererInfo(current, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    // With destroy false the textures are only forgotten: SDL frees a renderer's textures along
    // with it, and destroying them again would touch freed memory.
    void Drop(bool destroy) {
        if (destroy)
            for (Copy& c : recent)
                SDL_DestroyTexture(c.texture);
        recent.clear();
        byKey.clear();
        askedOnce.clear();
        bytes = 0;
    }
    void Erase(std::list<Copy>::iterator it) {
        if (generation == Display::Generation()) SDL_DestroyTexture(it->texture);
        bytes -= it->bytes;
        // The key is read from the list node, so the map entry has to go before the node does.
        byKey.erase(it->key);
        recent.erase(it);
    }
};

// Never destroyed: textures held by other process-wide caches forget their copies on the way out.
Copies& C() {
    static auto* copies = new Copies();
    return *copies;
}

// Reads pixels as 32-bit values, which holds because Find accepts only sources of 4 bytes per
// pixel and scales into the same format. A format without alpha has a mask of 0 and counts as
// opaque.
bool AllOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}

} // namespace

bool ScaledCopies::Applies(SDL_Renderer* renderer) {
    C().Follow(renderer);
    return C().software;
}

SDL_Texture* ScaledCopies::Find(SDL_Renderer* renderer, Texture& texture, SDL_Rect src, int width, int height,
                                bool* opaque) {
    auto& c = C();
    c.Follow(renderer);
    SDL_Surface* source = texture.Surface();
    if (!c.software || !c.enabled || width <= 0 || height <= 0 || !source ||
        source->format->BytesPerPixel != 4)
        return nullptr;
    Key key{texture.Serial(), src.x, src.y, src.w, src.h, width, height};
    if (auto it = c.byKey.find(key); it != c.byKey.end()) {
        c.recent.splice(c.recent.begin(), c.recent, it->second);
        if (opaque) *opaque = it->second->opaque;
        return it->second->texture;
    }
    // A size asked for once may be a tween passing by; the second time it is worth keeping.
    if (c.askedOnce.insert(key).second) {
        // Bounds the set: past 4096 keys it restarts with this one, and the others must be asked
        // for twice again.
        if (c.askedOnce.size() > 4096) c.askedOnce = {key};
        return nullptr;
    }
    // Once out of the set, a size whose copy fails below or is evicted later needs two more
    // requests before it is tried again.
    c.askedOnce.erase(key);

    size_t bytes = static_cast<size_t>(width) * height * 4;
    // No single copy may take more than a quarter of the budget, so one large picture cannot push
    // out all the others.
    if (bytes > MaxBytes / 4) return nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
    if (!scaled) return nullptr;
    // The stretch the software renderer makes of a scaled draw, into a surface of the drawn size.
    SDL_Rect from = src;
    if (SDL_SoftStretchLinear(source, &from, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    bool allOpaque = AllOpaque(scaled);
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_FreeSurface(scaled);
    if (!made) {
        Log::Error(std::string("A scaled copy could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, allOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    c.recent.push_front({key, made, bytes, allOpaque});
    c.byKey[key] = c.recent.begin();
    c.bytes += bytes;
    // The new copy is at the front and about to be returned, so the last remaining entry is never
    // evicted.
    while (c.bytes > MaxBytes && c.recent.size() > 1)
        c.Erase(std::prev(c.recent.end()));
    if (opaque) *opaque = allOpaque;
    return made;
}

void ScaledCopies::Forget(uint64_t serial) {
    auto& c = C();
    // Keys sort by serial first, so the smallest possible key of this serial finds its first copy
    // and the rest follow directly.
    auto it =
        c.byKey.lower_bound(Key{serial, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
    while (it != c.byKey.end() && std::get<0>(it->first) == serial) {
        auto copy = it->second;
        // Moves on before Erase removes the map entry the iterator stands on.
        ++it;
        c.Erase(copy);
    }
}

void ScaledCopies::SetEnabled(bool enabled) {
    C().enabled = enabled;
    if (!enabled) Clear();
}

size_t ScaledCopies::Count() {
    return C().recent.size();
}

size_t ScaledCopies::Bytes() {
    return C().bytes;
}

void ScaledCopies::Clear() {
    auto& c = C();
    c.Drop(c.generation == Display::Generation());
}

} // namespace Engine
