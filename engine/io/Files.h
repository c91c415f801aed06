#pragma once
// Reading packaged files and writing the few files the tools produce.
//
// Text is read as UTF-8 (a leading byte-order mark is dropped) and written as UTF-8 without one.
// Writes are atomic: the bytes go to a temporary file in the same folder, are synced, and then
// renamed over the target, so a crash leaves the old file or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A local file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Files {
public:
    // A path holding "://" is a URL. Only file:// URLs are served, from disk (no network); any other
    // scheme, or a file URL that cannot be read, gives the empty text with a warning. A plain path
    // that cannot be read throws FileError.
    static std::string ReadAllText(const std::string& pathOrUrl);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path); // throws FileError
    static std::optional<std::string> TryReadAllText(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path); // a file (not a folder) is there

    // Creates missing folders; replaces the file atomically. Throws FileError.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    static void WriteAllBytes(const std::filesystem::path& path, const void* data, size_t size);

    // The local path a file:// URL names ("file:///a%20b" -> "/a b"); nullopt for anything else.
    static std::optional<std::filesystem::path> FileUrlToPath(std::string_view url);
    // root / name, or nullopt when name is empty, absolute, holds a NUL, or climbs out of root
    // with "..": asset names from data files must stay inside the data folder.
    static std::optional<std::filesystem::path> CombineInside(const std::filesystem::path& root,
                                                              std::string_view name);
};

} // namespace Engine
