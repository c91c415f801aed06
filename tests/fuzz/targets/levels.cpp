// A block file of level definitions and its "Updated" companion, the two parts of the input. The
// reader gives a level, a generated one or nothing (logged), and a level it gives can be written
// back by the level editor and read again.
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "framework/serialization/ISerializer.h"
#include "game/data/progress/LevelManager.h"
#include "tests/fuzz/FuzzInput.h"

#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    Engine::DataPath::SetDataDir(Fuzz::Scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesk::Quillo;
    auto parts = Fuzz::Split(Fuzz::Text(data, size), Fuzz::PartSeparator, 2);
    const std::string blockName = LevelManager::BlockFileName(0);
    const std::string updatedName = LevelManager::UpdatedFileName(0);
    Fuzz::Write(blockName, parts[0]);
    Fuzz::Write(updatedName, parts.size() > 1 ? parts[1] : std::string_view());
    for (int32_t id : {1, 2, 50}) {
        std::unique_ptr<LevelData> level = LevelManager::GetLevel(id);
        if (!level) continue;
        if (level->ID != id) Fuzz::Broken("the level read is not the one asked for");
        (void)level->FindStepGoal();
        // The level editor's save of the level just read.
        try {
            LevelManager::UpdateLevel(*level);
        } catch (const Engine::FileError&) {
        } catch (const Vesk::Serialization::SerializationError&) {
        }
        if (!LevelManager::GetLevel(id)) Fuzz::Broken("a level saved by the editor no longer reads");
    }
    return 0;
}
