/*
 * Builds sprites from textures, surfaces or picture files, and shares the loaded ones through a
 * cache keyed by path. Load and LoadAsset only work out a path and a name; LoadPng then checks the
 * cache, reads and converts the picture, and takes its scale and border from the nearest folder
 * index. Indexes are cached by folder in the same object, and a world reset empties both maps.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/render/SpriteIndex.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

// Loaded sprites by path inside the data folder; a failed load is remembered as nullptr so a
// missing picture is reported once, not every frame.
struct SpriteCache {
    std::unordered_map<std::string, std::shared_ptr<Sprite>> byPath;
    std::unordered_map<std::string, std::shared_ptr<SpriteIndex>> indexes; // by folder inside the data folder
    SpriteCache() {
        World::AddResetHook([this] {
            byPath.clear();
            indexes.clear();
        });
    }
};

SpriteCache& TheCache() {
    static SpriteCache cache;
    return cache;
}

std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
    return TheCache().byPath;
}

// A folder without a readable index is remembered as nullptr too, so its index.json is tried only
// once until the next reset.
std::shared_ptr<SpriteIndex> ReadIndex(const std::string& folder) {
    auto& indexes = TheCache().indexes;
    if (auto it = indexes.find(folder); it != indexes.end()) return it->second;
    std::shared_ptr<SpriteIndex> index;
    // The data folder itself is the empty string; joined like the others it would give
    // "/index.json", with a leading slash.
    if (auto path = DataPath::Combine(folder.empty() ? "index.json" : folder + "/index.json")) {
        std::ifstream in(*path, std::ios::binary);
        if (in) {
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (auto parsed = SpriteIndex::Parse(text, path->string()))
                index = std::make_shared<SpriteIndex>(std::move(*parsed));
        }
    }
    indexes[folder] = index;
    return index;
}

// The index nearest to a picture: its own folder's, else its parents' up to the data folder.
std::shared_ptr<SpriteIndex> IndexFor(const std::string& relativePath) {
    std::string folder = relativePath;
    // For "picturesets/Animals/3.png" the folders tried are "picturesets/Animals", "picturesets"
    // and last the empty string. That last one ends the loop.
    while (true) {
        auto slash = folder.find_last_of('/');
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
        if (auto index = ReadIndex(folder)) return index;
        if (folder.empty()) return nullptr;
    }
}

std::shared_ptr<Sprite> LoadPng(const std::string& relativePath, std::string name) {
    auto& cache = Cache();
    // The test is on the key, not the pointer: a stored nullptr is a remembered failure and is
    // returned without another attempt.
    if (auto it = cache.find(relativePath); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    auto path = DataPath::Combine(relativePath);
    if (!path) {
        Log::Warning("Sprite '" + name + "' has a name that leaves the data folder.");
    } else if (SDL_Surface* loaded = IMG_Load(path->c_str()); !loaded) {
        Log::Warning("Sprite '" + name + "' could not be loaded from " + path->string() + ": " +
                     IMG_GetError());
    } else {
        // One pixel layout for every picture keeps colour maths and read-backs the same everywhere.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        // The conversion makes a new surface, so the loaded one is freed whether or not it
        // succeeded.
        SDL_FreeSurface(loaded);
        if (!converted)
            Log::Warning("Sprite '" + name + "' could not be converted: " + SDL_GetError());
        else {
            auto index = IndexFor(relativePath);
            float ppu = index ? index->PixelsPerUnit : Sprite::DefaultPixelsPerUnit;
            SpriteBorder border;
            // Borders are looked up by the sprite's name, so this has to come before name is moved
            // into the sprite.
            if (index)
                if (auto it = index->Borders.find(name); it != index->Borders.end()) border = it->second;
            sprite = Sprite::FromSurface(converted, ppu, {0.5f, 0.5f}, std::move(name));
            sprite->SetBorder(border);
        }
    }
    cache[relativePath] = sprite;
    return sprite;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SDL_Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    if (!texture || rect.w <= 0 || rect.h <= 0) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // Size divides by this value, so zero, a negative number or NaN is replaced by the default.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit;
    sprite->_name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, float pixelsPerUnit, Vector2 pivot,
                                            std::string name) {
    if (!surface) return nullptr;
    // The size is read before the surface is handed to the texture, which may not leave it usable
    // afterwards.
    SDL_Rect rect{0, 0, surface->w, surface->h};
    return Create(Texture::FromSurface(surface), rect, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    // The cache key is the whole path, so Load("X") and LoadAsset("sprites/X.png") share one
    // sprite.
    return LoadPng("sprites/" + std::string(name) + ".png", std::string(name));
}

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view relativePath) {
    if (relativePath.empty()) return nullptr;
    std::string path(relativePath);
    auto slash = path.find_last_of('/');
    // "picturesets/Animals/3.png" gives the name "3". Only the last extension is cut, so "a.b.png"
    // becomes "a.b".
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return LoadPng(path, std::move(name));
}

} // namespace Engine
