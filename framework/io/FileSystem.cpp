/*
 * Forwards text reads and writes to the engine's file layer and supplies one JSON serializer.
 */
#include "framework/io/FileSystem.h"

#include "engine/io/Files.h"

namespace Vesk::IO {

std::string FileSystem::ReadAllText(const std::string& filePath) {
    return Engine::Files::ReadAllText(filePath);
}

void FileSystem::WriteAllText(const std::string& filePath, const std::string& text) {
    Engine::Files::WriteAllText(filePath, text);
}

const Serialization::ISerializer& FileSystem::Serializer() {
    // Constructed on the first call, then shared by all callers.
    static const Serialization::JsonSerializer serializer;
    return serializer;
}

} // namespace Vesk::IO
