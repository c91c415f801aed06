#pragma once
// The picture sets: read from data/art/picture-sets.json (and the pixel icons it refers to)
// and drawn as 128-pixel tiles with transparent backgrounds, which the game lays on its own
// tinted tile backgrounds.
#include "tools/art/Canvas.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vesk::Quillo::Art {

class Fonts;

constexpr int PicturePixels = 128;

struct PictureSpec {
    std::string Name;
    nlohmann::ordered_json
        Source; // the picture's entry: one of Emoji, Text, Pixels, Gauge, Star, Candy, Ball
};

struct PictureSetSpec {
    std::string AssetName;
    std::string Theme;
    std::string BackgroundColor; // suggested tint of the set's tile backgrounds, "#RRGGBB"
    bool Sticker = false;        // emoji drawn as stickers with a white border
    std::vector<PictureSpec> Pictures;
    // Pixel icons by name, shared by the sets that use them.
    std::shared_ptr<const std::map<std::string, Canvas>> PixelIcons;
};

// Reads and checks the list: every set of the game, in its order, each with the same number
// of pictures (at least 30), no picture listed twice in a set. Throws with what is wrong.
std::vector<PictureSetSpec> ReadPictureSets(const std::filesystem::path& sets,
                                            const std::filesystem::path& pixelIcons);

Canvas DrawPicture(const PictureSetSpec& set, const PictureSpec& picture, Fonts& fonts);

// The kinds drawn by code rather than taken from the emoji font.
void DrawTextTile(Canvas& canvas, const nlohmann::ordered_json& source, Fonts& fonts);
void DrawGauge(Canvas& canvas, const nlohmann::ordered_json& source);
void DrawStarPicture(Canvas& canvas, const nlohmann::ordered_json& source);
void DrawCandy(Canvas& canvas, const nlohmann::ordered_json& source);
void DrawBall(Canvas& canvas, const nlohmann::ordered_json& source, Fonts& fonts);

} // namespace Vesk::Quillo::Art
