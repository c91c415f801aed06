/*
 * Picks the data folder afresh on each call and resolves asset names against it, so a changed
 * option or environment takes effect at once.
 */
#include "engine/io/DataPath.h"

#include "engine/io/Files.h"

#include <cstdlib>

namespace Engine {

namespace {

std::optional<std::filesystem::path>& Option() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

std::filesystem::path DataPath::Root() {
    if (Option()) return *Option();
    // A variable set to an empty string counts as unset.
    if (const char* folder = std::getenv("QUILLO_DATA_DIR"); folder && *folder) return folder;
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link, falls back to a path relative to the working directory.
    if (error) return "data";
    return executable.parent_path() / "data";
}

void DataPath::SetDataDir(const std::filesystem::path& folder) {
    Option() = folder;
}

std::optional<std::filesystem::path> DataPath::Combine(std::string_view name) {
    return Files::CombineInside(Root(), name);
}

void DataPath::ResetForTests() {
    Option().reset();
}

} // namespace Engine
