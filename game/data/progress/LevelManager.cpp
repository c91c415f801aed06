#include "game/data/progress/LevelManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "framework/io/FileSystem.h"

#include <exception>
#include <filesystem>

namespace Vesk::Quillo {

namespace {

LevelManager::Generator& InstalledGenerator() {
    static LevelManager::Generator generator;
    return generator;
}

std::filesystem::path PathOf(const std::string& name) {
    auto path = Engine::DataPath::Combine(name);
    if (!path) throw Engine::FileError("No data folder for " + name + ".");
    return *path;
}

template <class T> std::unique_ptr<T> LoadFile(const std::string& name) {
    auto value = IO::FileSystem::Load<T>(PathOf(name).string());
    if (!value) throw Engine::FileError(name + " is empty.");
    return value;
}

template <class List> int FindIndex(const List& levels, int32_t id) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && levels[i]->ID == id) return static_cast<int>(i);
    return -1;
}

} // namespace

int32_t LevelManager::BlockOf(int32_t id) {
    if (id == 0) return 0;
    // Floor division, so that negative IDs land in blocks no file has; in 64 bits, so that the
    // smallest ID does not overflow.
    const int64_t n = static_cast<int64_t>(id) - 1;
    return static_cast<int32_t>(n >= 0 ? n / LevelsPerBlock : -((-n + LevelsPerBlock - 1) / LevelsPerBlock));
}

std::string LevelManager::BlockFileName(int32_t block) {
    return Engine::Format(FileNameFormat, block * LevelsPerBlock + 1,
                          block * LevelsPerBlock + LevelsPerBlock) +
           std::string(FileExtension);
}

std::string LevelManager::UpdatedFileName(int32_t block) {
    return std::string(UpdatedFolder) + "/" + BlockFileName(block);
}

std::unique_ptr<LevelData> LevelManager::GetLevel(int32_t id) {
    if (id > MaxLevelID) {
        Engine::Log::Warning(Engine::Format("Level {0} is beyond the last level ID {1}.", id, MaxLevelID));
        return nullptr;
    }
    const int32_t block = BlockOf(id);
    if (block >= BlockCount) return RandomLevel(id);
    if (block < 0) {
        Engine::Log::Warning(Engine::Format("Level {0} names no level file.", id));
        return nullptr;
    }
    const std::string blockName = BlockFileName(block);
    const std::string updatedName = UpdatedFileName(block);
    std::string reading = blockName;
    try {
        auto levels = LoadFile<LevelsData>(blockName);
        int index = FindIndex(levels->Levels, id);
        if (index < 0) return RandomLevel(id);
        std::unique_ptr<LevelData> level = std::move(levels->Levels[index]);

        reading = updatedName;
        auto updated = LoadFile<UpdatedLevelDatas>(updatedName);
        int updatedIndex = FindIndex(updated->Levels, id);
        level->UpdatedNextDatas =
            updatedIndex < 0 ? std::nullopt : std::move(updated->Levels[updatedIndex]->UpdatedNextDatas);
        level->Repair(blockName);
        return level;
    } catch (const std::exception& error) {
        Engine::Log::Warning(
            Engine::Format("Level {0} could not be read from {1}: {2}", id, reading, error.what()));
        return nullptr;
    }
}

void LevelManager::UpdateLevel(LevelData& data) {
    const int32_t block = BlockOf(data.ID);
    if (block < 0 || block >= BlockCount) {
        Engine::Log::Error(NotFoundText);
        return;
    }
    const std::string blockName = BlockFileName(block);
    const std::string updatedName = UpdatedFileName(block);
    auto levels = LoadFile<LevelsData>(blockName);
    int index = FindIndex(levels->Levels, data.ID);
    if (index < 0) {
        Engine::Log::Error(NotFoundText);
        return;
    }
    auto updated = LoadFile<UpdatedLevelDatas>(updatedName);

    auto entry = std::make_unique<UpdatedLevelData>();
    entry->ID = data.ID;
    entry->UpdatedNextDatas = std::move(data.UpdatedNextDatas);
    data.UpdatedNextDatas.reset();

    // The companion lists the block's levels in the block's order; the entry goes where its level
    // stands there. When the companion disagrees, the entry of the same ID is replaced (or the new
    // one added) rather than another level's rows being overwritten.
    auto& entries = updated->Levels;
    int existing = FindIndex(entries, data.ID);
    if (existing >= 0)
        entries[existing] = std::move(entry);
    else if (static_cast<size_t>(index) < entries.size())
        entries.insert(entries.begin() + index, std::move(entry));
    else
        entries.push_back(std::move(entry));

    // The caller's object is written in place of the found definition, as JSON, so that it stays
    // the caller's whatever happens to the writes.
    Engine::Json blockJson = Engine::ToJson(*levels);
    blockJson["Levels"][static_cast<size_t>(index)] = Engine::ToJson(data);
    IO::FileSystem::Save(PathOf(blockName).string(), blockJson);
    IO::FileSystem::Save(PathOf(updatedName).string(), *updated);
    Engine::Log::Info(UpdatedText);
}

void LevelManager::SetRandomLevel(Generator generator) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::World::AddResetHook([] { InstalledGenerator() = nullptr; });
    }
    InstalledGenerator() = std::move(generator);
}

std::unique_ptr<LevelData> LevelManager::RandomLevel(int32_t id) {
    if (InstalledGenerator()) return InstalledGenerator()(id);
    auto level = std::make_unique<LevelData>();
    level->ID = id;
    return level;
}

} // namespace Vesk::Quillo
