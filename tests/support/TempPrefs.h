#pragma once
// A folder of a test's own, and the shared preference store opened inside one, so that tests
// never touch the player's real store.
#include "engine/store/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Engine::PlayerPrefs on a fresh file while alive; closed again afterwards.
class TempPrefsStore {
public:
    TempPrefsStore() {
        if (!Engine::PlayerPrefs::ResetForTests(_folder.Path() / "prefs.sqlite"))
            throw std::runtime_error("the test store could not be opened");
    }
    ~TempPrefsStore() { Engine::PlayerPrefs::Close(); }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder;
};

} // namespace Testing
