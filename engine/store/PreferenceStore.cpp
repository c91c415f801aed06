#include "engine/store/PreferenceStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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
constexpr const char* PrefsKinds =
    "SELECT coalesce(group_concat(type), '') FROM sqlite_schema WHERE name = 'prefs'";
constexpr const char* TableColumns = "SELECT name, type, pk FROM pragma_table_info('prefs')";
constexpr const char* UniqueKeyIndexes =
    "SELECT count(*) FROM pragma_index_list('prefs') AS i WHERE i.\"unique\" AND "
    "(SELECT group_concat(name) FROM pragma_index_info(i.name)) = 'key'";
// A write that is never committed, to learn at once whether saves will work.
constexpr const char* ProbeWrite = "INSERT OR REPLACE INTO prefs (key, value) VALUES (char(1), '')";

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures that mean the file or its folder can be read but not written.
bool IsReadOnly(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

constexpr size_t HeaderSize = 100;
constexpr std::string_view HeaderMagic{"SQLite format 3\0", 16};
// Bytes 18 and 19 of the header: the versions needed to write and to read the file, 1 (rollback
// journal) or 2 (WAL). SQLite opens a file asking for more read-only, and every save would fail.
constexpr size_t WriteVersionAt = 18, ReadVersionAt = 19;

// What is wrong with the file's header, when it is an SQLite file whose header no SQLite writes;
// empty otherwise (an empty or foreign file is for SQLite to refuse).
std::string HeaderProblem(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char header[HeaderSize];
    if (!in.read(header, sizeof header)) return {};
    if (std::string_view(header, HeaderMagic.size()) != HeaderMagic) return {};
    auto known = [](char version) { return version == 1 || version == 2; };
    if (known(header[WriteVersionAt]) && known(header[ReadVersionAt])) return {};
    return Format("its header asks for file format versions {0} and {1}",
                  static_cast<int>(static_cast<unsigned char>(header[WriteVersionAt])),
                  static_cast<int>(static_cast<unsigned char>(header[ReadVersionAt])));
}

// path as an SQLite URI ("file:/a%20b"), to open it with query parameters.
std::string FileUri(const std::filesystem::path& path) {
    std::string absolute = std::filesystem::absolute(path).string();
    std::string uri = "file:";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    return uri;
}

bool CanWrite(const std::filesystem::path& path) {
    return access(path.c_str(), W_OK) == 0;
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

int PreferenceStore::Single(const char* sql, std::string* answer) {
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
}

// The table must be the one this store writes: a text key that is unique (the upsert and every
// look-up rely on it) and a text value, nothing else. Empty when it is; else what is wrong.
std::string PreferenceStore::TableProblem() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, TableColumns, -1, &statement, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(_db);
    std::vector<std::string> columns;
    bool keyIsPrimary = false, otherPrimary = false, textColumns = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [statement](int column) {
            const unsigned char* value = sqlite3_column_text(statement, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        std::string name = text(0), type = text(1);
        int pk = sqlite3_column_int(statement, 2);
        columns.push_back(name);
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (type != "TEXT") textColumns = false;
        if (pk > 0) (name == "key" && pk == 1 ? keyIsPrimary : otherPrimary) = true;
    }
    sqlite3_finalize(statement);
    std::string list;
    for (const auto& column : columns)
        list += (list.empty() ? "" : ", ") + column;
    if (columns != std::vector<std::string>{"key", "value"} || !textColumns)
        return "its table holds the columns (" + list + ") where a text key and value belong";
    std::string uniqueIndexes;
    bool keyUnique = keyIsPrimary && !otherPrimary;
    if (!keyUnique && Single(UniqueKeyIndexes, &uniqueIndexes) == SQLITE_OK) keyUnique = uniqueIndexes != "0";
    if (!keyUnique) return "its table lets one key hold several values";
    return {};
}

bool PreferenceStore::TryOpen() {
    // How the file was last opened: read and write, read-only, or read-only ignoring the journal
    // files (when the folder cannot even hold the shared-memory file a WAL reader needs).
    enum class Mode { ReadWrite, ReadOnly, Immutable };
    auto attempt = [this](Mode mode) -> std::optional<OpenFailure> {
        _readOnly = mode != Mode::ReadWrite;
        std::error_code ignored;
        if (mode == Mode::ReadWrite && _path.has_parent_path())
            std::filesystem::create_directories(_path.parent_path(), ignored);
        if (std::string header = HeaderProblem(_path); !header.empty())
            return OpenFailure{SQLITE_CORRUPT, header};
        int code = SQLITE_OK;
        if (mode == Mode::ReadWrite) {
            code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        } else {
            std::string uri =
                FileUri(_path) + (mode == Mode::Immutable ? "?mode=ro&immutable=1" : "?mode=ro");
            code = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        }
        if (code != SQLITE_OK) return OpenFailure{code, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code)};
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, BusyTimeoutMs);
        // A file the process may not write opens read-only without a word from SQLite.
        if (sqlite3_db_readonly(_db, "main") == 1) _readOnly = true;

        // The first touch of the file: a non-database fails here.
        std::string journal;
        if ((code = Single(_readOnly ? "PRAGMA journal_mode" : "PRAGMA journal_mode = WAL", &journal)) !=
            SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        if (!_readOnly && journal != "wal")
            Log::Warning(
                Format("Preference store {0}: no WAL mode here ({1}); writes stay atomic all the same.",
                       _path.string(), journal));
        // FULL syncs every commit: a committed value survives a power cut, not only a crash.
        if (!_readOnly && (code = Single("PRAGMA synchronous = FULL", nullptr)) != SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        // The whole check, not the quick one: only it sees keys out of their order, after which
        // look-ups miss rows that are there and saves add a second row under one key.
        std::string check;
        if ((code = Single("PRAGMA integrity_check(1)", &check)) != SQLITE_OK)
            return OpenFailure{code, sqlite3_errmsg(_db)};
        if (check != "ok") return OpenFailure{SQLITE_CORRUPT, check};

        std::string kinds;
        if ((code = Single(PrefsKinds, &kinds)) != SQLITE_OK) return OpenFailure{code, sqlite3_errmsg(_db)};
        if (!kinds.empty() && kinds != "table") return OpenFailure{SQLITE_CORRUPT, "its prefs is a " + kinds};
        if (kinds.empty()) {
            // A store nobody has written yet; read-only it stays empty.
            if (_readOnly) return std::nullopt;
            if ((code = Single(CreateTable, nullptr)) != SQLITE_OK)
                return OpenFailure{code, sqlite3_errmsg(_db)};
        } else if (std::string shape = TableProblem(); !shape.empty()) {
            return OpenFailure{SQLITE_CORRUPT, shape};
        }

        _statements = std::make_unique<Statements>();
        for (auto [sql, slot] :
             {std::pair{SelectValue, &_statements->Select}, std::pair{UpsertValue, &_statements->Upsert},
              std::pair{DeleteValue, &_statements->Delete},
              std::pair{DeleteValues, &_statements->DeleteAll}}) {
            if (_readOnly && slot != &_statements->Select) continue;
            code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
            if (code != SQLITE_OK) return OpenFailure{code, sqlite3_errmsg(_db)};
        }
        if (!_readOnly) {
            // Learn now, not at the first save, whether saves will work; rolled back, it leaves
            // the file as it was.
            if ((code = Single("BEGIN IMMEDIATE", nullptr)) == SQLITE_OK) {
                code = Single(ProbeWrite, nullptr);
                Single("ROLLBACK", nullptr);
            }
            // Busy: another copy of the game is writing, which says the file can be written.
            bool busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
            if (code != SQLITE_OK && !busy) {
                if (!IsReadOnly(code)) return OpenFailure{code, sqlite3_errmsg(_db)};
                _readOnly = true;
            }
        }
        return std::nullopt;
    };

    _problem.clear();
    std::optional<OpenFailure> failure = attempt(Mode::ReadWrite);
    if (failure && IsDamage(failure->Code)) {
        Close();
        if (!OpenFresh()) {
            _problem = Format("it is damaged ({0}) and could not be moved aside", failure->Message);
            return false;
        }
        Tell(DamagedNotice,
             Format("Preference store {0} was damaged ({1}); it was moved to {2} and a fresh store begins.",
                    _path.string(), failure->Message, _movedTo.string()),
             LogLevel::Error);
        failure = attempt(Mode::ReadWrite);
    }
    // A file that is there but cannot be written is still read: the progress in it stays playable.
    if (failure && IsReadOnly(failure->Code) && std::filesystem::exists(_path)) {
        Close();
        failure = attempt(Mode::ReadOnly);
        if (failure && !IsDamage(failure->Code)) {
            Close();
            failure = attempt(Mode::Immutable);
        }
    }
    if (!failure) {
        if (_readOnly) {
            bool folderWritable = CanWrite(_path.has_parent_path() ? _path.parent_path() : ".");
            _problem = CanWrite(_path) && folderWritable ? "it can only be read"
                       : folderWritable                  ? "the file can only be read"
                                                         : "its folder can only be read";
            Tell(ReadOnlyNotice, Format("Preference store {0}: {1}; saved progress is read, but nothing new "
                                        "will be saved.",
                                        _path.string(), _problem));
        }
        return true;
    }
    _problem = failure->Message;
    Log::Error(Format("Preference store {0} could not be opened: {1}", _path.string(), failure->Message));
    return false;
}

// Moves the damaged file (and the journal files that belong to it, which SQLite would otherwise
// replay into the new file) out of the way under a name no earlier damage took.
bool PreferenceStore::OpenFresh() {
    std::filesystem::path aside = WithSuffix(_path, DamagedSuffix);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error) && n < 1000; ++n)
        aside = WithSuffix(_path, Format("{0}.{1}", DamagedSuffix, n));
    std::filesystem::rename(_path, aside, error);
    if (error) {
        Log::Error(Format("Preference store {0} is damaged and could not be moved aside: {1}", _path.string(),
                          error.message()));
        return false;
    }
    for (const char* journal : {"-wal", "-journal"}) {
        std::filesystem::path from = WithSuffix(_path, journal);
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, journal), error);
    }
    std::filesystem::remove(WithSuffix(_path, "-shm"), error);
    _movedTo = aside;
    return true;
}

void PreferenceStore::Tell(std::string_view notice, const std::string& message, LogLevel level) {
    if (std::find(_told.begin(), _told.end(), notice) != _told.end()) return;
    _told.emplace_back(notice);
    _notices.emplace_back(notice);
    Log::Write(level, message);
}

std::vector<std::string> PreferenceStore::TakeNotices() {
    return std::exchange(_notices, {});
}

void PreferenceStore::WriteFailed(const std::string& what, int code) {
    int primary = code & 0xff;
    std::string reason = sqlite3_errmsg(_db);
    if (primary == SQLITE_FULL) {
        Tell(DiskFullNotice, Format("Preference store {0}: the disk is full ({1}); what is saved stays, but "
                                    "nothing new is saved.",
                                    _path.string(), what));
        throw PreferenceStoreError(Format("{0} failed: {1}", what, reason), true);
    }
    if (primary == SQLITE_READONLY) {
        Tell(ReadOnlyNotice, Format("Preference store {0} can no longer be written ({1}); nothing new is "
                                    "saved.",
                                    _path.string(), reason));
        throw PreferenceStoreError(Format("{0} failed: {1}", what, reason), true);
    }
    throw PreferenceStoreError(Format("{0} failed: {1}", what, reason));
}

void PreferenceStore::LimitToCurrentSizeForTests() {
    std::string pages;
    Single("PRAGMA page_count", &pages);
    Single(("PRAGMA max_page_count = " + pages).c_str(), nullptr);
}

sqlite3* PreferenceStore::Db() const {
    if (!_db) throw PreferenceStoreError(Format("preference store {0} is not open", _path.string()));
    return _db;
}

sqlite3* PreferenceStore::WritableDb(const std::string& what) {
    sqlite3* db = Db();
    // The player was told when the store opened; each save need not say it again.
    if (_readOnly)
        throw PreferenceStoreError(
            Format("{0} failed: preference store {1} can only be read", what, _path.string()), true);
    return db;
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) {
    sqlite3* db = Db();
    if (!_statements) return std::nullopt; // a read-only file nobody has written a key to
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
    sqlite3* db = WritableDb(Format("writing \"{0}\"", key));
    sqlite3_stmt* statement = _statements->Upsert;
    Using use(statement);
    BindText(db, statement, 1, key);
    BindText(db, statement, 2, value);
    if (int code = sqlite3_step(statement); code != SQLITE_DONE)
        WriteFailed(Format("writing \"{0}\"", key), code);
}

bool PreferenceStore::Has(std::string_view key) {
    return Get(key).has_value();
}

void PreferenceStore::Delete(std::string_view key) {
    sqlite3* db = WritableDb(Format("deleting \"{0}\"", key));
    sqlite3_stmt* statement = _statements->Delete;
    Using use(statement);
    BindText(db, statement, 1, key);
    if (int code = sqlite3_step(statement); code != SQLITE_DONE)
        WriteFailed(Format("deleting \"{0}\"", key), code);
}

void PreferenceStore::DeleteAll() {
    WritableDb("deleting every key");
    Using use(_statements->DeleteAll);
    if (int code = sqlite3_step(_statements->DeleteAll); code != SQLITE_DONE)
        WriteFailed("deleting every key", code);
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
        if (!error.Told()) Log::Error(Format("PlayerPrefs {0}: {1}", what, error.what()));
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

std::vector<std::string> PlayerPrefs::TakeNotices() {
    Shared& state = State();
    return state.Store ? state.Store->TakeNotices() : std::vector<std::string>{};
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
