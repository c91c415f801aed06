/*
 * Keeps one AssetData for the whole program, loaded on first use by Data, through which the
 * lookups go. A failed load is kept as an empty list and not tried again until the data is reset.
 * Set pointers and references handed out point into that data and must not be used after a reset
 * or replacement.
 */
#include "game/data/pictures/AssetDataManager.h"

#include "engine/core/World.h"
#include "engine/system/Random.h"

#include <optional>

namespace Vesk::Quillo {

namespace {

std::optional<AssetData>& Loaded() {
    static std::optional<AssetData> data;
    static bool hooked = false;
    // The hook is registered once, on first access; a world reset then drops the data, so the next
    // lookup loads it afresh.
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { data.reset(); });
    }
    return data;
}

} // namespace

const AssetData& AssetDataManager::Data() {
    auto& data = Loaded();
    if (!data) data = AssetData::Load();
    return *data;
}

const Asset* AssetDataManager::GetAsset(AssetName name) {
    return Data().GetAsset(name);
}

const Asset* AssetDataManager::GetAsset(int32_t index) {
    return Data().GetAsset(index);
}

Asset::SpriteList AssetDataManager::GetSprites(int32_t index) {
    const Asset* asset = GetAsset(index);
    return asset ? asset->Sprites() : Asset::SpriteList();
}

Asset::SpriteList AssetDataManager::GetSprites(AssetName name) {
    const Asset* asset = GetAsset(name);
    return asset ? asset->Sprites() : Asset::SpriteList();
}

// Compares addresses, so a copy of a set gives -1 even if its contents are equal.
int32_t AssetDataManager::GetIndex(const Asset& asset) {
    const auto& assets = Data().Assets;
    for (size_t i = 0; i < assets.size(); ++i)
        if (&assets[i] == &asset) return static_cast<int32_t>(i);
    return -1;
}

std::vector<const Asset*> AssetDataManager::GetAssets() {
    std::vector<const Asset*> assets;
    for (const auto& asset : Data().Assets)
        assets.push_back(&asset);
    return assets;
}

// Draws from AssetData::GetAssets, which leaves VIP sets out, unlike GetAssets here.
Asset::SpriteList AssetDataManager::GetRandomSprites() {
    std::vector<const Asset*> assets = Data().GetAssets();
    if (assets.empty()) return {};
    return assets[Engine::Random::Range(0, static_cast<int>(assets.size()))]->Sprites();
}

void AssetDataManager::SetForTests(AssetData data) {
    Loaded() = std::move(data);
}

void AssetDataManager::ResetForTests() {
    Loaded().reset();
}

} // namespace Vesk::Quillo
