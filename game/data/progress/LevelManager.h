#pragma once
// Level definitions by ID. Levels 1 to 500 come from ten block files of 50 in the data folder,
// "LevelData_1_50.json" to "LevelData_451_500.json", each with a companion of the same name in
// "Updated/" holding the levels' authored rows. IDs beyond the files, and IDs missing from their
// block, are generated. The tutorial, ID 0, has a pair of its own, "LevelData_0_0.json" and its
// companion, so that its hand-drawn rows reach the board; without that file it is generated too.
//
// Reading never fails: a file that is missing, empty or unreadable (the companion included) gives
// nothing, logged as a warning, and so does an ID outside 0 to MaxLevelID. A level whose own
// definition or rows cannot be read (values of the wrong kind, numbers beyond their range) is
// logged as an error and generated like a level missing from its block; the other levels of its
// files stay readable. Each call reads the files again and returns a new definition.
#include "game/data/progress/LevelData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class LevelManager {
public:
    static constexpr int32_t LevelsPerBlock = 50;
    static constexpr int32_t BlockCount = 10;
    static constexpr std::string_view FileNameFormat = "LevelData_{0}_{1}";
    static constexpr std::string_view FileExtension = ".json";
    static constexpr std::string_view UpdatedFolder = "Updated";
    static constexpr std::string_view NotFoundText = "Not found level.";
    static constexpr std::string_view UpdatedText = "Updated.";
    // Level IDs run from 0 (the tutorial) to this; generated levels go on to it. The bound keeps
    // "next level" and the block arithmetic within 32 bits whatever a stored record says.
    static constexpr int32_t MaxLevelID = 999'999;

    static constexpr bool IsLevelID(int32_t id) { return id >= 0 && id <= MaxLevelID; }

    // Makes the definition of a level the files do not hold.
    using Generator = std::function<std::unique_ptr<LevelData>(int32_t id)>;

    static std::unique_ptr<LevelData> GetLevel(int32_t id);

    // The designer's writer: puts data in place of its level in the block file (without rows) and
    // its rows into the companion. Logs "Not found level." and writes nothing for an ID the block
    // files do not hold. Both files are read before either is written, so a broken companion
    // leaves both files as they were. data leaves without its rows. Throws Engine::FileError or
    // Serialization::SerializationError for files that cannot be read or written.
    static void UpdateLevel(LevelData& data);

    // The block of an ID (0 for ID 0; negative for negative IDs), and its file names inside the
    // data folder.
    static int32_t BlockOf(int32_t id);
    static std::string BlockFileName(int32_t block);
    static std::string UpdatedFileName(int32_t block);
    // The tutorial's own pair, apart from the blocks of fifty.
    static std::string TutorialFileName();
    static std::string TutorialUpdatedFileName();

    // The random-level generator of the board room installs itself here. Until then a level
    // beyond the files is a plain definition of that ID with the constructor's values.
    static void SetRandomLevel(Generator generator);
    static std::unique_ptr<LevelData> RandomLevel(int32_t id);
};

} // namespace Vesk::Quillo
