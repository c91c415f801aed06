#include "game/board/items/ItemPictures.h"

#include "engine/core/Format.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"

#include <optional>
#include <vector>

namespace Vesk::Quillo {

namespace {

struct PictureSet {
    std::string Name;
    int32_t Count = 0;
    Engine::Color Background = Engine::Color::White();
};

struct State {
    bool Loaded = false;
    std::vector<PictureSet> Sets;
    size_t Current = 0;
    // The current set's pictures by index, filled as tiles ask for them: every tile of a rising
    // row asks, and building the path and looking it up costs more than the rest of the picture.
    // Emptied whenever the set changes or the loaded sprites are dropped.
    std::vector<std::shared_ptr<Engine::Sprite>> Pictures;
};

State& S() {
    static State state;
    return state;
}

void ForgetPictures() {
    S().Pictures.clear();
}

// The engine drops every loaded sprite when the world is reset; a kept picture would then be
// one the engine no longer hands out.
void WatchWorldReset() {
    static const bool watching = [] {
        Engine::World::AddResetHook(ForgetPictures);
        return true;
    }();
    (void)watching;
}

void Load() {
    State& s = S();
    if (s.Loaded) return;
    s.Loaded = true;
    auto path = Engine::DataPath::Combine(std::string(ItemPictures::Folder) + "/index.json");
    auto text = path ? Engine::Files::TryReadAllText(*path) : std::nullopt;
    if (!text) {
        Engine::Log::Warning("No picture sets are packaged: tiles show no pictures.");
        return;
    }
    auto json = Engine::JsonParse(*text);
    if (!json || !json->is_object() || !json->contains("Sets") || !(*json)["Sets"].is_array()) {
        Engine::Log::Error(Engine::Format("The picture-set index {0} could not be read.", path->string()));
        return;
    }
    for (const auto& entry : (*json)["Sets"]) {
        if (!entry.is_object()) continue;
        PictureSet set;
        if (auto name = entry.find("AssetName"); name != entry.end() && name->is_string()) set.Name = *name;
        if (auto count = entry.find("Count"); count != entry.end() && count->is_number_integer())
            set.Count = count->get<int32_t>();
        if (auto colour = entry.find("BackgroundColor"); colour != entry.end() && colour->is_string())
            Engine::HtmlColor::TryParse(colour->get<std::string>(), set.Background);
        // A set whose name could climb out of the folder, or that has no pictures, is no set.
        if (set.Name.empty() || set.Count <= 0 || set.Name.find_first_of("/\\.") != std::string::npos)
            continue;
        s.Sets.push_back(set);
    }
}

const PictureSet* Current() {
    Load();
    State& s = S();
    return s.Current < s.Sets.size() ? &s.Sets[s.Current] : nullptr;
}

} // namespace

std::string ItemPictures::CurrentSetName() {
    const PictureSet* set = Current();
    return set ? set->Name : std::string();
}

bool ItemPictures::SetCurrentSet(std::string_view assetName) {
    Load();
    State& s = S();
    for (size_t i = 0; i < s.Sets.size(); ++i)
        if (s.Sets[i].Name == assetName) {
            if (s.Current != i) ForgetPictures();
            s.Current = i;
            return true;
        }
    Engine::Log::Warning(Engine::Format("{0} is no packaged picture set.", assetName));
    return false;
}

int32_t ItemPictures::Count() {
    const PictureSet* set = Current();
    return set ? set->Count : 0;
}

bool ItemPictures::IsValidIndex(int32_t index) {
    return index >= 0 && index < Count();
}

std::shared_ptr<Engine::Sprite> ItemPictures::Picture(int32_t index) {
    const PictureSet* set = Current();
    if (!set || !IsValidIndex(index)) {
        Engine::Log::Error(
            Engine::Format("Picture {0} is not in the picture set {1}.", index, CurrentSetName()));
        return nullptr;
    }
    WatchWorldReset();
    auto& pictures = S().Pictures;
    if (pictures.size() != static_cast<size_t>(set->Count))
        pictures.assign(static_cast<size_t>(set->Count), nullptr);
    auto& picture = pictures[static_cast<size_t>(index)];
    // A picture that failed to load is asked for again, as the engine reports it only once.
    if (!picture)
        picture = Engine::Sprite::LoadAsset(Engine::Format("{0}/{1}/{2}.png", Folder, set->Name, index));
    return picture;
}

Engine::Color ItemPictures::BackgroundColor() {
    const PictureSet* set = Current();
    return set ? set->Background : Engine::Color::White();
}

void ItemPictures::ResetForTests() {
    S() = State{};
}

} // namespace Vesk::Quillo
