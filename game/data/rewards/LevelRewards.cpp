/*
 * Finds the icon of a reward kind. Instance loads the rows once into a static slot, GetSprite
 * picks the kind's row, and the row loads its sprite when first asked for it. A world reset drops
 * the rows together with the sprite pointers they keep.
 */
#include "game/data/rewards/LevelRewards.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "framework/io/FileSystem.h"

#include <exception>
#include <string>

namespace Vesk::Quillo {

namespace {

std::unique_ptr<LevelRewards>& Loaded() {
    static std::unique_ptr<LevelRewards> data;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { Loaded().reset(); });
        return true;
    }();
    (void)resetHooked;
    return data;
}

std::unique_ptr<LevelRewards> Load() {
    const std::string fileName = std::string(LevelRewards::AssetName) + ".json";
    std::string problem;
    if (auto path = Engine::DataPath::Combine(fileName)) {
        try {
            if (auto data = IO::FileSystem::Load<LevelRewards>(path->string())) return data;
            problem = "the file is empty";
        } catch (const std::exception& error) {
            problem = error.what();
        }
    } else {
        problem = "no data folder";
    }
    Engine::Log::Error(Engine::Format("{0} could not be loaded from {1} ({2}); rewards show no icons.",
                                      LevelRewards::AssetName, fileName, problem));
    // An empty object lets Instance dereference the slot and keeps the file from being tried again
    // until the slot is emptied.
    return std::make_unique<LevelRewards>();
}

} // namespace

std::shared_ptr<Engine::Sprite> LevelRewardItem::Sprite() const {
    // Only a sprite that was found is kept, so a name that gave null is looked up again at the
    // next call.
    if (!_sprite && !SpriteName.empty()) _sprite = Engine::Sprite::Load(SpriteName);
    return _sprite;
}

const LevelRewards& LevelRewards::Instance() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

// The pointer leads into _items, so it must not be held across a world reset or
// SetInstanceForTests.
const LevelRewardItem* LevelRewards::GetLevelRewardItem(LevelRewardType type) const {
    for (const LevelRewardItem& item : _items)
        if (item.RewardType == type) return &item;
    return nullptr;
}

std::shared_ptr<Engine::Sprite> LevelRewards::GetSprite(LevelRewardType type) const {
    const LevelRewardItem* item = GetLevelRewardItem(type);
    return item ? item->Sprite() : nullptr;
}

void LevelRewards::SetInstanceForTests(std::unique_ptr<LevelRewards> data) {
    Loaded() = std::move(data);
}

} // namespace Vesk::Quillo
