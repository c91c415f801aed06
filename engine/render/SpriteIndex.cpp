/*
 * Turns the JSON text of a picture index into a scale and a table of borders by sprite name. Parse
 * gives up only when the text cannot be parsed or its top level is no object; a bad value further
 * down is warned about or skipped, and the rest of the index still counts. ReadScale and
 * ReadBorder check one value each and name the source in their warnings.
 */
#include "engine/render/SpriteIndex.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace Engine {

namespace {

// No picture the generator writes comes near these; a larger border would overflow the slicing
// sums of texture coordinates, and a scale outside them gives sizes of zero or beyond a float.
constexpr long long MaxBorder = 1 << 16;
constexpr double MinScale = 1;
constexpr double MaxScale = 1 << 16;

void Warn(std::string_view source, const std::string& problem) {
    Log::Warning("The picture index " + std::string(source) + ": " + problem);
}

// A scale in pixels per cell, or nothing (warned) when the value is none.
std::optional<float> ReadScale(const Json& value, std::string_view key, std::string_view source) {
    if (value.is_number()) {
        double scale = value.get<double>();
        // The limits themselves are valid: 1 and 65536 pass, while 0.5 and 70000 are warned about
        // and ignored.
        if (scale >= MinScale && scale <= MaxScale) return static_cast<float>(scale);
    }
    Warn(source, std::string(key) + " " + value.dump() + " is no number of pixels; it is ignored.");
    return std::nullopt;
}

int ReadBorder(const Json& border, const char* side, const std::string& name, std::string_view source) {
    auto found = border.find(side);
    // A side left out means 0 without a warning; only a value that is present but unusable gets
    // one.
    if (found == border.end()) return 0;
    // The type is tested first because get is only meant for numbers here; 12.0 is a float and is
    // refused.
    if (found->is_number_integer() && found->get<long long>() >= 0 && found->get<long long>() <= MaxBorder)
        return static_cast<int>(found->get<long long>());
    Warn(source,
         "sprite " + name + ": border " + side + " " + found->dump() + " is no width in pixels; 0 is used.");
    return 0;
}

} // namespace

std::optional<SpriteIndex> SpriteIndex::Parse(std::string_view text, std::string_view source) {
    std::string error;
    std::optional<Json> parsed = JsonParse(text, &error);
    if (!parsed) {
        Log::Warning("The picture index " + std::string(source) + " could not be read: " + error);
        return std::nullopt;
    }
    const Json& json = *parsed;
    if (!json.is_object()) {
        Warn(source, "is not an object; it is ignored.");
        return std::nullopt;
    }
    SpriteIndex index;
    // When both keys hold a valid scale, PictureSize wins because it is read last; a bad one
    // leaves the earlier value in place.
    for (const char* key : {"PixelsPerCell", "PictureSize"})
        if (auto found = json.find(key); found != json.end())
            if (auto scale = ReadScale(*found, key, source)) index.PixelsPerUnit = *scale;
    auto sprites = json.find("Sprites");
    if (sprites == json.end() || !sprites->is_array()) return index;
    for (const auto& entry : *sprites) {
        if (!entry.is_object() || !entry.contains("Border")) continue;
        auto name = entry.find("Name");
        if (name == entry.end() || !name->is_string()) {
            Warn(source, "a sprite with a border has no name; it is left out.");
            continue;
        }
        const auto& border = entry["Border"];
        const std::string& key = name->get_ref<const std::string&>();
        if (!border.is_object()) {
            Warn(source, "sprite " + key + ": Border is not an object; it is left out.");
            continue;
        }
        // The order follows the fields of SpriteBorder: Left, Bottom, Right, Top. A repeated name
        // overwrites the earlier border.
        index.Borders[key] = {
            ReadBorder(border, "Left", key, source), ReadBorder(border, "Bottom", key, source),
            ReadBorder(border, "Right", key, source), ReadBorder(border, "Top", key, source)};
    }
    return index;
}

} // namespace Engine
