/*
 * Keeps set states in a vector searched by name, and turns them into a JSON object and back.
 * Writing emits one key per set; reading builds each state separately and files it through Set, so
 * a bad entry is left out while the others load.
 */
#include "game/data/pictures/ChooseImageAssets.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>

namespace Vesk::Quillo {

void ChooseImageAssets::Set(AssetName name, std::shared_ptr<ChooseImageData> data) {
    // A linear search is enough for a list this short and leaves the insertion order alone.
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
    if (found != _entries.end())
        found->second = std::move(data);
    else
        _entries.emplace_back(name, std::move(data));
}

std::shared_ptr<ChooseImageData> ChooseImageAssets::Find(AssetName name) const {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
    // The caller shares the state with the list, so a change made through the result changes the
    // stored state.
    return found != _entries.end() ? found->second : nullptr;
}

} // namespace Vesk::Quillo

void Engine::JsonConverter<Vesk::Quillo::ChooseImageAssets>::Write(
    Json& out, const Vesk::Quillo::ChooseImageAssets& value) {
    out = Json::object();
    for (const auto& [name, data] : value)
        WriteJson(out[EnumName(name)], data);
}

void Engine::JsonConverter<Vesk::Quillo::ChooseImageAssets>::Read(const Json& in,
                                                                  Vesk::Quillo::ChooseImageAssets& value) {
    using Vesk::Quillo::AssetName;
    // A null record leaves value exactly as it was passed in; any other kind but an object is
    // refused by RequireKind.
    if (in.is_null()) return;
    JsonDetail::RequireKind(in, Json::value_t::object, "an object");
    for (const auto& [key, item] : in.items()) {
        std::optional<AssetName> name = ParseEnum<AssetName>(key);
        // "None" is in the enum table and therefore parses, so it has to be refused by itself.
        if (!name || *name == AssetName::None) {
            Log::Warning(Format("Picture-set state \"{0}\" names no picture set; it is dropped.", key));
            continue;
        }
        // Each entry is read into its own object, so one that fails halfway is dropped without
        // touching value.
        auto data = std::make_shared<Vesk::Quillo::ChooseImageData>();
        std::string error;
        if (item.is_null() || !FromJson(item, *data, &error)) {
            Log::Warning(Format("Picture-set state of {0} cannot be read ({1}); it starts afresh.", key,
                                item.is_null() ? "null" : error));
            continue;
        }
        value.Set(*name, std::move(data));
    }
}
