#include "engine/store/PreferenceStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

constexpr const char* FileName = "prefs.sqlite";
constexpr const char* DamagedSuffix = ".damaged";
// How long a write waits for another process holding the file (a second copy of the game).
constexpr int BusyTimeoutMs = 3000;

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* SelectValue = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* UpsertValue =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteValue = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteValues = "DELETE FROM prefs";

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct OpenFailure {
    int Code;
    std::string Message;
};

void Finalize(sqlite3_stmt*& statement) {
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Resets a statement when a call is done with it, so its read lock never outlives the call.
class Using {
public:
    explicit Using(sqlite3_stmt* statement) : _statement(statement) {}
    ~Using() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Using(const Using&) = delete;
    Using& operator=(const Using&) = delete;

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
    int code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) throw PreferenceStoreError(Format("binding failed: {0}", sqlite3_errmsg(db)));
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

} // namespace

struct PreferenceStore::Statements {
    sqlite3_stmt* Select = nullptr;
    sqlite3_stmt* Upsert = nullptr;
    sqlite3_stmt* Delete = nullptr;
    sqlite3_stmt* DeleteAll = nullptr;
    ~Statements() {
        Finalize(Select);
        Finalize(Upsert);
        Finalize(Delete);
        Finalize(DeleteAll);
    }
};

PreferenceStore::PreferenceStore(std::filesystem::path path) : _path(std::move(path)) {
    // A store that cannot open stays closed (every call then throws); TryOpen logged why.
    if (!TryOpen()) Close();
}

PreferenceStore::~PreferenceStore() {
    Close();
}

void PreferenceStore::Close() {
    _statements.reset();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool PreferenceStore::TryOpen() {
    auto attempt = [this]() -> std::optional<OpenFailure> {
        std::error_code ignored;
        if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
        int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return OpenFailure{code, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code)};
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, BusyTimeoutMs);

        // Reading the journal mode is the first touch of the file: a non-database fails here.
        std::string journal;
        auto single = [this](const char* sql, std::string* answer) -> int {
            sqlite3_stmt* statement = nullptr;
            int result = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
            if (result == SQLITE_OK) {
                result = sqlite3_step(statement);
                if (result == SQLITE_ROW && answer) {
                    const unsigned char* text = sqlite3_column_text(statement, 0);
                    *answer = text ? reinterpret_cast<const char*>(text) : "";
                }
                result = (result == SQLITE_ROW || result == SQLITE_DONE) ? SQLITE_OK : sqlite3_errcode(_db);
            }
            sqlite3_finalize(statement);
            return result;
        };
        if ((code = single("PRAGMA journal_mode = WAL", &journal)) != SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        if (journal != "wal")
            Log::Warning(
                Format("Preference store {0}: no WAL mode here ({1}); writes stay atomic all the same.",
                       _path.string(), journal));
        // FULL syncs every commit: a committed value survives a power cut, not only a crash.
        if ((code = single("PRAGMA synchronous = FULL", nullptr)) != SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        std::string check;
        if ((code = single("PRAGMA quick_check", &check)) != SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        if (check != "ok") return OpenFailure{SQLITE_CORRUPT, check};
        if ((code = single(CreateTable, nullptr)) != SQLITE_OK) return OpenFailure{code, sqlite3_errmsg(_db)};

        _statements = std::make_unique<Statements>();
        for (auto [sql, slot] :
             {std::pair{SelectValue, &_statements->Select}, std::pair{UpsertValue, &_statements->Upsert},
              std::pair{DeleteValue, &_statements->Delete},
              std::pair{DeleteValues, &_statements->DeleteAll}}) {
            code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
            if (code != SQLITE_OK) return OpenFailure{code, sqlite3_errmsg(_db)};
        }
        return std::nullopt;
    };

    std::optional<OpenFailure> failure = attempt();
    if (failure && IsDamage(failure->Code)) {
        Close();
        OpenFresh();
        failure = attempt();
    }
    if (!failure) return true;
    Log::Error(Format("Preference store {0} could not be opened: {1}", _path.string(), failure->Message));
    return false;
}

// Moves the damaged file (and the journal files that belong to it, which SQLite would otherwise
// replay into the new file) out of the way under a name no earlier damage took.
void PreferenceStore::OpenFresh() {
    std::filesystem::path aside = WithSuffix(_path, DamagedSuffix);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error) && n < 1000; ++n)
        aside = WithSuffix(_path, Format("{0}.{1}", DamagedSuffix, n));
    std::filesystem::rename(_path, aside, error);
    if (error) {
        Log::Error(Format("Preference store {0} is damaged and could not be moved aside: {1}", _path.string(),
                          error.message()));
        return;
    }
    for (const char* journal : {"-wal", "-journal"}) {
        std::filesystem::path from = WithSuffix(_path, journal);
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, journal), error);
    }
    std::filesystem::remove(WithSuffix(_path, "-shm"), error);
    Log::Error(Format("Preference store {0} was damaged; it was moved to {1} and a fresh store begins.",
                      _path.string(), aside.string()));
}

sqlite3* PreferenceStore::Db() const {
    if (!_db) throw PreferenceStoreError(Format("preference store {0} is not open", _path.string()));
    return _db;
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) {
    sqlite3* db = Db();
    sqlite3_stmt* statement = _statements->Select;
    Using use(statement);
    BindText(db, statement, 1, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW)
        throw PreferenceStoreError(Format("reading \"{0}\" failed: {1}", key, sqlite3_errmsg(db)));
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    int size = sqlite3_column_bytes(statement, 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void PreferenceStore::Set(std::string_view key, std::string_view value) {
    sqlite3* db = Db();
    sqlite3_stmt* statement = _statements->Upsert;
    Using use(statement);
    BindText(db, statement, 1, key);
    BindText(db, statement, 2, value);
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw PreferenceStoreError(Format("writing \"{0}\" failed: {1}", key, sqlite3_errmsg(db)));
}

bool PreferenceStore::Has(std::string_view key) {
    return Get(key).has_value();
}

void PreferenceStore::Delete(std::string_view key) {
    sqlite3* db = Db();
    sqlite3_stmt* statement = _statements->Delete;
    Using use(statement);
    BindText(db, statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw PreferenceStoreError(Format("deleting \"{0}\" failed: {1}", key, sqlite3_errmsg(db)));
}

void PreferenceStore::DeleteAll() {
    sqlite3* db = Db();
    Using use(_statements->DeleteAll);
    if (sqlite3_step(_statements->DeleteAll) != SQLITE_DONE)
        throw PreferenceStoreError(Format("deleting every key failed: {0}", sqlite3_errmsg(db)));
}

// ---- PlayerPrefs -------------------------------------------------------------------------------

namespace {

struct Shared {
    std::optional<std::filesystem::path> Chosen;
    std::unique_ptr<PreferenceStore> Store;
};

Shared& State() {
    static Shared state;
    return state;
}

template <class Action, class Result> Result Guarded(std::string_view what, Result fallback, Action action) {
    try {
        return action(PlayerPrefs::Store());
    } catch (const PreferenceStoreError& error) {
        Log::Error(Format("PlayerPrefs {0}: {1}", what, error.what()));
        return fallback;
    }
}

} // namespace

std::filesystem::path PlayerPrefs::DefaultPath() {
    if (const char* dir = std::getenv("QUILLO_SAVE_DIR"); dir && *dir)
        return std::filesystem::path(dir) / FileName;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "quillo" / FileName;
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        Log::Warning("PlayerPrefs: no home folder; the store is kept in the current folder.");
        return FileName;
    }
    return home / ".local" / "share" / "quillo" / FileName;
}

PreferenceStore& PlayerPrefs::Store() {
    Shared& state = State();
    if (!state.Store) state.Store = std::make_unique<PreferenceStore>(state.Chosen.value_or(DefaultPath()));
    return *state.Store;
}

bool PlayerPrefs::Open(const std::filesystem::path& path) {
    Shared& state = State();
    state.Store.reset();
    state.Chosen = path;
    return Store().IsOpen();
}

bool PlayerPrefs::OpenSaveDir(const std::filesystem::path& folder) {
    return Open(folder / FileName);
}

void PlayerPrefs::Close() {
    State().Store.reset();
}

bool PlayerPrefs::ResetForTests(const std::filesystem::path& path) {
    return Open(path);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Guarded(
        "read of \"" + std::string(key) + "\"", std::string(defaultValue),
        [&](PreferenceStore& store) { return store.Get(key).value_or(std::string(defaultValue)); });
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Guarded("write of \"" + std::string(key) + "\"", false, [&](PreferenceStore& store) {
        store.Set(key, value);
        return true;
    });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    std::optional<std::string> text =
        Guarded("read of \"" + std::string(key) + "\"", std::optional<std::string>(),
                [&](PreferenceStore& store) { return store.Get(key); });
    if (!text) return defaultValue;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return defaultValue;
    return value;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Guarded("look-up of \"" + std::string(key) + "\"", false,
                   [&](PreferenceStore& store) { return store.Has(key); });
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Guarded("delete of \"" + std::string(key) + "\"", false, [&](PreferenceStore& store) {
        store.Delete(key);
        return true;
    });
}

bool PlayerPrefs::DeleteAll() {
    return Guarded("delete all", false, [](PreferenceStore& store) {
        store.DeleteAll();
        return true;
    });
}

} // namespace Engine
