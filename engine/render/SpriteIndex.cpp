#include "engine/render/SpriteIndex.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::optional<SpriteIndex> SpriteIndex::Parse(std::string_view text, std::string_view source) {
    try {
        auto json = nlohmann::json::parse(text.begin(), text.end());
        SpriteIndex index;
        for (const char* key : {"PixelsPerCell", "PictureSize"})
            if (json.contains(key) && json[key].is_number() && json[key].get<float>() > 0)
                index.PixelsPerUnit = json[key].get<float>();
        if (json.contains("Sprites") && json["Sprites"].is_array())
            for (const auto& entry : json["Sprites"]) {
                if (!entry.is_object() || !entry.contains("Name") || !entry.contains("Border")) continue;
                const auto& b = entry["Border"];
                index.Borders[entry["Name"].get<std::string>()] = {b.value("Left", 0), b.value("Bottom", 0),
                                                                   b.value("Right", 0), b.value("Top", 0)};
            }
        return index;
    } catch (const std::exception& e) {
        Log::Warning("The picture index " + std::string(source) + " could not be read: " + e.what());
        return std::nullopt;
    }
}

} // namespace Engine
