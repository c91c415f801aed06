/*
 * Turns the JSON text into a list of picture sets and answers lookups by name or position. Load
 * reads the file and passes the text to Parse, which gives each entry its own SetReader and
 * appends one Asset per entry, even for a bad one, so positions in the file and in Assets agree.
 * SetReader replaces or drops bad values and logs them; repeated names are left to Parse, since
 * finding them takes knowledge of the earlier sets. Lookups scan the list and return pointers into
 * Assets, which changing that vector can invalidate.
 */
#include "game/data/pictures/AssetData.h"

#include "engine/core/Format.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace Vesk::Quillo {

namespace {

using Engine::Json;

// Logs problems of one set with where it was found.
class SetReader {
public:
    // Keeps only a view of source, so the text behind it must outlive the reader.
    SetReader(std::string_view source, size_t index) : _source(source), _index(index) {}

    void Warn(std::string_view problem) const {
        Engine::Log::Warning(Engine::Format("{0}: picture set {1}: {2}", _source, _index, problem));
    }

    // An absent key gives the fallback without a warning. A text must parse as a member name and a
    // whole number must be a defined member; other values, such as 1.5 or true, leave value empty
    // and are logged.
    template <class E> E ReadEnum(const Json& set, const char* key, E fallback) const {
        auto found = set.find(key);
        if (found == set.end()) return fallback;
        std::optional<E> value;
        if (found->is_string()) value = Engine::ParseEnum<E>(found->template get<std::string>());
        if (found->is_number_integer()) {
            long long raw = found->template get<long long>();
            if (Engine::IsEnumDefined<E>(raw)) value = static_cast<E>(raw);
        }
        if (!value) {
            Warn(Engine::Format("{0} {1} names no member of {2}; {3} is used.", key, found->dump(),
                                Engine::EnumInfo<E>::Name, Engine::EnumName(fallback)));
            return fallback;
        }
        return *value;
    }

    // Sprites is read before IndexesOfImagesShown because the preview positions are checked
    // against the number of paths. CheckAmount comes last, as it needs both the type and the
    // amount.
    Asset Read(const Json& set) const {
        Asset asset;
        if (!set.is_object()) {
            Warn("is not an object; its place stays empty.");
            asset.IndexesOfImagesShown.clear(); // an empty set has nothing to preview
            return asset;
        }
        asset.AssetName = ReadEnum(set, "AssetName", AssetName::None);
        asset.AssetType = ReadEnum(set, "AssetType", AssetType::Default);
        if (auto found = set.find("Amount"); found != set.end()) {
            // Amount is kept as text, so the number 12 and the text "12" end up the same.
            if (found->is_string())
                asset.Amount = found->get<std::string>();
            else if (found->is_number_integer())
                asset.Amount = std::to_string(found->get<long long>());
            else
                Warn("Amount is neither a text nor a whole number.");
        }
        if (auto found = set.find("BackgroundColor"); found != set.end()) {
            Engine::Color color;
            if (found->is_string() && Engine::HtmlColor::TryParse(found->get<std::string>(), color))
                asset.BackgroundColor = color;
            else if (found->is_object() && ReadColorObject(*found, color))
                asset.BackgroundColor = color;
            else
                Warn(Engine::Format("BackgroundColor {0} is no colour; white is used.", found->dump()));
        }
        if (auto found = set.find("Sprites"); found != set.end()) {
            if (!found->is_array()) Warn("Sprites is not a list.");
            for (size_t i = 0; found->is_array() && i < found->size(); ++i) {
                const Json& path = (*found)[i];
                if (path.is_string()) {
                    asset.SpritePaths.push_back(path.get<std::string>());
                } else {
                    Warn(Engine::Format("sprite {0} is not a path; it stays empty.", i));
                    // The empty path holds the place: were it skipped, sprite 3 would become
                    // picture 2 and the preview positions would no longer match.
                    asset.SpritePaths.emplace_back();
                }
            }
        }
        if (auto found = set.find("IndexesOfImagesShown"); found != set.end()) {
            // The defaults are cleared first, so a given list replaces them. With 3 pictures, [0,
            // 7, 2] becomes 0 and 2.
            asset.IndexesOfImagesShown.clear();
            if (!found->is_array()) Warn("IndexesOfImagesShown is not a list.");
            for (size_t i = 0; found->is_array() && i < found->size(); ++i) {
                const Json& at = (*found)[i];
                if (at.is_number_integer() && at.get<long long>() >= 0 &&
                    static_cast<size_t>(at.get<long long>()) < asset.SpritePaths.size())
                    asset.IndexesOfImagesShown.push_back(static_cast<int32_t>(at.get<long long>()));
                else
                    Warn(Engine::Format("preview position {0} is not a picture of the set; it is left out.",
                                        at.dump()));
            }
        } else {
            // Defaults are trimmed without a warning: with 3 pictures, 0 to 4 becomes 0, 1, 2.
            std::erase_if(asset.IndexesOfImagesShown,
                          [&](int32_t i) { return static_cast<size_t>(i) >= asset.SpritePaths.size(); });
        }
        CheckAmount(asset);
        return asset;
    }

private:
    // Missing channels stay 1, so {"r": 0.5} gives 0.5, 1, 1, 1. A channel that is not a number
    // rejects the whole object and leaves color untouched.
    static bool ReadColorObject(const Json& json, Engine::Color& color) {
        float channels[4] = {1, 1, 1, 1};
        const char* keys[4] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            auto found = json.find(keys[i]);
            if (found == json.end()) continue;
            if (!found->is_number()) return false;
            channels[i] = found->get<float>();
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

    // Only logs; the amount is left as written.
    void CheckAmount(const Asset& asset) const {
        int value = 0;
        const std::string& text = asset.Amount;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12" passes, while "12a" stops early and a number too
        // large for int sets error.
        bool isInteger = !text.empty() && error == std::errc() && end == text.data() + text.size();
        if (asset.AssetType == AssetType::Level && !isInteger)
            Warn(Engine::Format("Amount \"{0}\" is no level ID; the set never unlocks by level.", text));
        if (asset.AssetType == AssetType::Rewarded && (!isInteger || value < 1))
            Warn(Engine::Format("Amount \"{0}\" is no number of videos; one video unlocks the set.", text));
        if (asset.AssetType == AssetType::Shop && text.empty())
            Warn("Amount names no product; only a purchase of the set by name unlocks it.");
    }

    std::string_view _source;
    size_t _index;
};

} // namespace

const Asset* AssetData::GetAsset(Quillo::AssetName name) const {
    // None marks sets whose name was missing, unknown or repeated, so asking for it finds nothing
    // rather than the first of those.
    if (name == Quillo::AssetName::None) return nullptr;
    for (const auto& asset : Assets)
        if (asset.AssetName == name) return &asset;
    return nullptr;
}

const Asset* AssetData::GetAsset(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= Assets.size()) return nullptr;
    return &Assets[index];
}

int32_t AssetData::GetIndex(Quillo::AssetName name) const {
    if (name == Quillo::AssetName::None) return -1;
    for (size_t i = 0; i < Assets.size(); ++i)
        if (Assets[i].AssetName == name) return static_cast<int32_t>(i);
    return -1;
}

std::vector<const Asset*> AssetData::GetAssets() const {
    std::vector<const Asset*> assets;
    for (const auto& asset : Assets)
        if (asset.AssetType != Quillo::AssetType::VIP) assets.push_back(&asset);
    return assets;
}

AssetData AssetData::Load() {
    std::optional<std::filesystem::path> path = Engine::DataPath::Combine(FileName);
    // A path that cannot be formed and a file that cannot be read both end as no text and share
    // one error.
    std::optional<std::string> text = path ? Engine::Files::TryReadAllText(*path) : std::nullopt;
    if (!text) {
        Engine::Log::Error(Engine::Format("The picture sets could not be read from {0}; there are none.",
                                          path ? path->string() : std::string(FileName)));
        return {};
    }
    return Parse(*text, path->string());
}

AssetData AssetData::Parse(std::string_view text, std::string_view source) {
    AssetData data;
    std::string error;
    std::optional<Json> json = Engine::JsonParse(text, &error);
    // Each test guards the next: the list is looked into only once the text has parsed, is an
    // object and has the key.
    if (!json || !json->is_object() || !json->contains("Assets") || !(*json)["Assets"].is_array()) {
        Engine::Log::Error(Engine::Format("{0} holds no list of picture sets ({1}); there are none.", source,
                                          json ? "no \"Assets\" list" : error));
        return data;
    }
    const Json& sets = (*json)["Assets"];
    std::set<Quillo::AssetName> seen;
    for (size_t i = 0; i < sets.size(); ++i) {
        SetReader reader(source, i);
        Asset asset = reader.Read(sets[i]);
        // insert reports false for a name already seen. With names A, B, A, the set at 2 becomes
        // None but is still appended, so the next set keeps index 3 and a lookup of A gives the
        // set at 0.
        if (asset.AssetName != Quillo::AssetName::None && !seen.insert(asset.AssetName).second) {
            reader.Warn(Engine::Format("{0} is listed before; this one is never offered.",
                                       Engine::EnumName(asset.AssetName)));
            asset.AssetName = Quillo::AssetName::None;
        }
        data.Assets.push_back(std::move(asset));
    }
    return data;
}

} // namespace Vesk::Quillo
