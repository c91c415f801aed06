#pragma once
// What a folder's index.json, written by the asset generator beside its pictures, says about the
// pictures in it and below it: "PixelsPerCell" or "PictureSize" (the pixels of one board cell, one
// world unit) and "Sprites": [{"Name", "Border": {"Left", "Top", "Right", "Bottom"}}].
#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct SpriteIndex {
    float PixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    std::map<std::string, SpriteBorder, std::less<>> Borders;

    // Nothing, and a warning naming source, when text is no index.
    static std::optional<SpriteIndex> Parse(std::string_view text, std::string_view source);
};

} // namespace Engine
