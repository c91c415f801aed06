#pragma once
// JSON files by path or URL: the packaged level files and the level editor's writes. A path
// holding "://" is a URL, of which only file:// is served (nothing is fetched from a network);
// any other scheme, or a file URL that cannot be read, gives the empty text with a warning.
// Writes are atomic (a temporary file beside the target, then a rename) and create the folder.
#include "framework/serialization/JsonSerializer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vesk::IO {

class FileSystem {
public:
    // Nothing for an empty text. A missing local file throws Engine::FileError; a text that does
    // not fit T throws Serialization::SerializationError.
    template <class T> static std::unique_ptr<T> Load(const std::string& filePath) {
        return Serializer().Deserialize<T>(ReadAllText(filePath));
    }

    // UTF-8 without a byte-order mark, replacing the file. Throws Engine::FileError.
    template <class T> static void Save(const std::string& filePath, const T& value) {
        WriteAllText(filePath, Serializer().Serialize(value));
    }

    static std::string ReadAllText(const std::string& filePath);
    static void WriteAllText(const std::string& filePath, const std::string& text);

private:
    static const Serialization::ISerializer& Serializer();
};

} // namespace Vesk::IO
