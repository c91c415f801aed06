#pragma once
// The player's states of the picture sets by name, kept in the authored order (a plain map would
// sort them by value). Stored as one JSON object whose keys are the set names.
//
// Reading skips, with a warning, an entry whose name is no picture set or whose state is null or
// unreadable, so one bad entry costs that set's state and never the whole record.
#include "game/data/pictures/ChooseImageData.h"

#include "engine/json/JsonConvert.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class ChooseImageAssets {
public:
    using Entry = std::pair<AssetName, std::shared_ptr<ChooseImageData>>;

    // Replaces the state of a name already there in its place, else adds it last.
    void Set(AssetName name, std::shared_ptr<ChooseImageData> data);
    // Nothing when absent.
    std::shared_ptr<ChooseImageData> Find(AssetName name) const;

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Vesk::Quillo

template <> struct Engine::JsonConverter<Vesk::Quillo::ChooseImageAssets> {
    static void Write(Json& out, const Vesk::Quillo::ChooseImageAssets& value);
    static void Read(const Json& in, Vesk::Quillo::ChooseImageAssets& value);
};
