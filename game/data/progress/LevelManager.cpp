#include "game/data/progress/LevelManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "framework/io/FileSystem.h"
#include "framework/serialization/JsonSerializer.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace Vesk::Quillo {

namespace {

constexpr std::string_view UnreadableLevelText =
    "Level {0} in {1} cannot be read ({2}); a generated level {0} is played instead.";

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

// The "Levels" list of a block or companion file, unconverted: each entry is read on its own, so
// that one broken level leaves the other levels of its file readable. Throws Engine::FileError for
// a missing or empty file, Serialization::SerializationError for one that is no list of levels.
Engine::Json LoadEntries(const std::string& name) {
    std::optional<Engine::Json> root =
        Serialization::JsonSerializer().ReadText(IO::FileSystem::ReadAllText(PathOf(name).string()));
    if (!root) throw Engine::FileError(name + " is empty.");
    if (!root->is_object()) throw Serialization::SerializationError("the file holds no object");
    auto levels = root->find("Levels");
    if (levels == root->end()) return Engine::Json::array();
    if (!levels->is_array()) throw Serialization::SerializationError("\"Levels\" is no list");
    return std::move(*levels);
}

// The first entry of the ID (an entry without "ID" has the constructor's ID, 1), or null. An entry
// whose "ID" is no whole number names no level.
const Engine::Json* FindEntry(const Engine::Json& entries, int32_t id) {
    const int32_t unnamed = LevelData().ID;
    for (const Engine::Json& entry : entries) {
        if (!entry.is_object()) continue;
        auto key = entry.find("ID");
        if (key == entry.end() ? unnamed == id : key->is_number_integer() && key->get<int64_t>() == id)
            return &entry;
    }
    return nullptr;
}

// The block file and companion that hold a level ID of blocks 0 to 9.
std::pair<std::string, std::string> FilesOf(int32_t id, int32_t block) {
    if (id == 0) return {LevelManager::TutorialFileName(), LevelManager::TutorialUpdatedFileName()};
    return {LevelManager::BlockFileName(block), LevelManager::UpdatedFileName(block)};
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

std::string LevelManager::TutorialFileName() {
    return Engine::Format(FileNameFormat, 0, 0) + std::string(FileExtension);
}

std::string LevelManager::TutorialUpdatedFileName() {
    return std::string(UpdatedFolder) + "/" + TutorialFileName();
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
    const auto [blockName, updatedName] = FilesOf(id, block);
    if (id == 0) {
        // Packaging without the tutorial's pair plays a generated tutorial rather than none.
        auto path = Engine::DataPath::Combine(blockName);
        std::error_code error;
        if (!path || !std::filesystem::exists(*path, error)) return RandomLevel(id);
    }
    std::string reading = blockName;
    try {
        const Engine::Json levels = LoadEntries(blockName);
        const Engine::Json* entry = FindEntry(levels, id);
        if (!entry) return RandomLevel(id);
        reading = updatedName;
        const Engine::Json updated = LoadEntries(updatedName);
        // A definition or rows that cannot be read count as missing: the level is generated, as
        // a level missing from its block is, rather than sending the player elsewhere.
        std::unique_ptr<LevelData> level;
        try {
            reading = blockName;
            level = Serialization::ISerializer::ReadValue<LevelData>(*entry);
            reading = updatedName;
            const Engine::Json* rows = FindEntry(updated, id);
            auto stored = rows ? Serialization::ISerializer::ReadValue<UpdatedLevelData>(*rows) : nullptr;
            level->UpdatedNextDatas = stored ? std::move(stored->UpdatedNextDatas) : std::nullopt;
        } catch (const Serialization::SerializationError& error) {
            Engine::Log::Error(Engine::Format(UnreadableLevelText, id, reading, error.what()));
            return RandomLevel(id);
        }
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
    const auto [blockName, updatedName] = FilesOf(data.ID, block);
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
