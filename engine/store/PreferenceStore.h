#pragma once
// The player's key-value store of strings, one SQLite file. Every write is its own committed
// transaction in WAL mode with full sync, so a crash or power cut leaves each key holding either
// its old or its new value. A file that is no database (or a damaged one) is moved aside with a
// ".damaged" suffix and a fresh store begins; the game goes on either way.
//
// PreferenceStore throws PreferenceStoreError when SQLite fails (disk full, I/O error, store not
// open); PlayerPrefs, the game's static front, logs such failures and answers with the default.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceStore {
public:
    // Opens or creates the file (and its folder). Never throws: check IsOpen.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::filesystem::path& Path() const { return _path; }

    std::optional<std::string> Get(std::string_view key);
    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    struct Statements;
    bool TryOpen();
    void OpenFresh();
    void Close();
    sqlite3* Db() const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;
};

// The store every part of the game shares. It opens on first use at DefaultPath() unless Open
// named another file first (the --save-dir option, tests, a second profile).
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Every write is committed as it happens; kept for callers written against an explicit save.
    static void Save() {}

    // Switches to the store file at path (closing the current one). False when it cannot open.
    static bool Open(const std::filesystem::path& path);
    // Switches to "prefs.sqlite" inside folder.
    static bool OpenSaveDir(const std::filesystem::path& folder);
    // $QUILLO_SAVE_DIR/prefs.sqlite, else $XDG_DATA_HOME/quillo/prefs.sqlite, else
    // ~/.local/share/quillo/prefs.sqlite.
    static std::filesystem::path DefaultPath();
    // The shared store (opening it when needed), for callers that want failures as exceptions.
    static PreferenceStore& Store();
    static void Close();
    // Tests only: start over on a store file of the test's own.
    static bool ResetForTests(const std::filesystem::path& path);
};

} // namespace Engine
