/*
 * Turns raw fuzz bytes into text views and keeps one scratch directory per process for files. The
 * directory is made on the first call to Scratch, which Write and ClearScratch both go through.
 */
#include "tests/fuzz/FuzzInput.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Fuzz {

namespace {

struct ScratchFolder {
    std::filesystem::path Path;
    ScratchFolder() {
        // Memory-backed where there is one: the store syncs every write, which a disk makes slow.
        std::error_code error;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        Path = base / ("quillo-fuzz-" + std::to_string(::getpid()));
        // An aborted process runs no destructors and leaves its folder behind, and a later process
        // may get the same id.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
        std::filesystem::create_directories(Path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

} // namespace

std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The views point into the caller's text, which must outlive them. There is at least one part,
// even for empty text: "a,b,c" split on "," with maxParts 2 gives "a" and "b,c".
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, size_t maxParts) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

void Quiet() {
    Engine::Log::SetStderrEnabled(false);
}

const std::filesystem::path& Scratch() {
    static ScratchFolder folder;
    return folder.Path;
}

void Write(const std::filesystem::path& path, std::string_view text) {
    // The path must be relative, because joining an absolute one drops the scratch folder.
    std::filesystem::path full = Scratch() / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ClearScratch() {
    std::error_code ignored;
    // If the folder can't be opened, the iterator equals the end and the loop does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void Broken(std::string_view what) {
    // A string_view need not end in a null, so the precision limits what is printed.
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace Fuzz
