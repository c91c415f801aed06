#pragma once
// The player's key-value store of strings, one SQLite file. Every write is its own committed
// transaction in WAL mode with full sync, so a crash or power cut leaves each key holding either
// its old or its new value.
//
// Opening checks the file whole (integrity_check: a key whose bytes were changed breaks the
// order look-ups rely on, which the quick check does not see), its header (one that marks it for
// a later SQLite opens it read-only), and the shape of its table (two text columns, the key
// unique). A file failing any of these is damage: it is moved aside with a ".damaged" suffix and
// a fresh store begins. A file or folder that can only be read is still read, and writes fail.
// Either way the game goes on, and the player is told once (Notices).
//
// PreferenceStore throws PreferenceStoreError when SQLite fails (disk full, I/O error, store not
// open); PlayerPrefs, the game's static front, logs such failures and answers with the default.
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Engine {

class PreferenceStoreError : public std::runtime_error {
public:
    explicit PreferenceStoreError(const std::string& what, bool told = false)
        : std::runtime_error(what), _told(told) {}
    // The store has told the player and the log about this failure already (a store that can only
    // be read, a full disk); callers need not report it again.
    bool Told() const { return _told; }

private:
    bool _told;
};

class PreferenceStore {
public:
    // What the player is told, once each store (the log has the file's path and the details).
    static constexpr std::string_view DamagedNotice =
        "Your saved progress was damaged and could not be read; the game starts afresh.";
    static constexpr std::string_view ReadOnlyNotice =
        "Your progress will not be saved: the save file can only be read.";
    static constexpr std::string_view DiskFullNotice = "Your progress will not be saved: the disk is full.";

    // Opens or creates the file (and its folder). Never throws: check IsOpen.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    // Open, and writes are expected to work (a full disk is only found by a write).
    bool IsWritable() const { return _db != nullptr && !_readOnly; }
    const std::filesystem::path& Path() const { return _path; }
    // Why the store is not open, or can only be read; empty when neither.
    const std::string& Problem() const { return _problem; }
    // What the player should be told about this store and has not been yet; taking them empties
    // the list. Each was logged when it arose.
    std::vector<std::string> TakeNotices();

    // Tests: holds the file at its present size, as a full disk would.
    void LimitToCurrentSizeForTests();

    std::optional<std::string> Get(std::string_view key);
    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    struct Statements;
    bool TryOpen();
    bool OpenFresh();
    void Close();
    sqlite3* Db() const;
    // Db, for a write: throws (told) when the store can only be read.
    sqlite3* WritableDb(const std::string& what);
    // Runs one statement, keeping the first column of its first row in answer; SQLite's code.
    int Single(const char* sql, std::string* answer);
    std::string TableProblem();
    // Logs message and keeps notice for the player, the first time notice arises.
    void Tell(std::string_view notice, const std::string& message, LogLevel level = LogLevel::Warning);
    // Turns a failed write into the error to throw, telling the player when it means that
    // nothing more will be saved.
    [[noreturn]] void WriteFailed(const std::string& what, int code);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;
    bool _readOnly = false;
    std::filesystem::path _movedTo;
    std::string _problem;
    std::vector<std::string> _told;
    std::vector<std::string> _notices;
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
    // What the player should be told about the shared store (see PreferenceStore::TakeNotices);
    // empty while it has not been opened.
    static std::vector<std::string> TakeNotices();
    // Tests only: start over on a store file of the test's own.
    static bool ResetForTests(const std::filesystem::path& path);
};

} // namespace Engine
