#pragma once
// Where the packaged data folder is: the folder given by option (SetDataDir), else
// $QUILLO_DATA_DIR, else the "data" folder next to the executable.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class DataPath {
public:
    static std::filesystem::path Root();
    static void SetDataDir(const std::filesystem::path& folder);
    // An asset name inside the data folder ("Levels/LevelData_1_50.json"); nullopt for a name
    // that is empty, absolute or climbs out of it.
    static std::optional<std::filesystem::path> Combine(std::string_view name);
    // Tests only: forget the option so the environment decides again.
    static void ResetForTests();
};

} // namespace Engine
