// A child process writes the store in a loop and is killed at a chosen moment; the store it
// leaves must pass SQLite's integrity check and hold, for every key, a whole value the child
// wrote: the last one it saw committed, or the one it was writing when it died.
#include "engine/store/PreferenceStore.h"
#include "tests/engine/StoreProbe.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;

constexpr int Keys = 5;

uint64_t Checksum(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A value that proves itself whole: its key, its sequence number, a payload whose size varies
// (some values span many pages, now and then one is large enough to push a checkpoint), and a
// checksum over all of it.
std::string CheckedValue(int key, long sequence) {
    size_t size = static_cast<size_t>(sequence % 7) * 900 + (sequence % 40 == 0 ? 300000 : 0);
    std::string body = "key=" + std::to_string(key) + ";seq=" + std::to_string(sequence) + ";" +
                       std::string(size, char('a' + sequence % 26)) + ";";
    return body + "sum=" + std::to_string(Checksum(body));
}

// The sequence number of a whole value of key; -1 for anything else.
long SequenceOf(int key, const std::string& value) {
    std::string prefix = "key=" + std::to_string(key) + ";seq=";
    if (value.rfind(prefix, 0) != 0) return -1;
    long sequence = std::strtol(value.c_str() + prefix.size(), nullptr, 10);
    return value == CheckedValue(key, sequence) ? sequence : -1;
}

// Kill points counted in file operations: the child's SQLite goes through this thin layer over
// the real file system, which kills the process just before its n-th write, sync or truncate.
// Syncs are counted but skipped, so a round takes milliseconds; a killed process loses nothing
// that reached the kernel, synced or not, so skipping them hides no fault a kill could show.
namespace KillSwitch {

sqlite3_vfs* Real = nullptr;
sqlite3_vfs Shim;
sqlite3_io_methods Methods;
long OperationsLeft = 0;

struct File {
    sqlite3_file Base;
    sqlite3_file* Inner;
};

sqlite3_file* InnerOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Inner;
}

void Count() {
    if (--OperationsLeft == 0) raise(SIGKILL);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<File*>(file);
    shim->Inner = reinterpret_cast<sqlite3_file*>(shim + 1);
    int code = Real->xOpen(Real, name, shim->Inner, flags, outFlags);
    file->pMethods = shim->Inner->pMethods ? &Methods : nullptr;
    return code;
}

void Install(long killAt) {
    OperationsLeft = killAt;
    Real = sqlite3_vfs_find(nullptr);
    Shim = *Real;
    Shim.zName = "killswitch";
    Shim.szOsFile = static_cast<int>(sizeof(File)) + Real->szOsFile;
    Shim.xOpen = Open;
    Methods = {};
    Methods.iVersion = 3;
    Methods.xClose = [](sqlite3_file* f) { return InnerOf(f)->pMethods->xClose(InnerOf(f)); };
    Methods.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
        return InnerOf(f)->pMethods->xRead(InnerOf(f), data, size, offset);
    };
    Methods.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
        Count();
        return InnerOf(f)->pMethods->xWrite(InnerOf(f), data, size, offset);
    };
    Methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        Count();
        return InnerOf(f)->pMethods->xTruncate(InnerOf(f), size);
    };
    Methods.xSync = [](sqlite3_file*, int) {
        Count();
        return SQLITE_OK;
    };
    Methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return InnerOf(f)->pMethods->xFileSize(InnerOf(f), size);
    };
    Methods.xLock = [](sqlite3_file* f, int level) { return InnerOf(f)->pMethods->xLock(InnerOf(f), level); };
    Methods.xUnlock = [](sqlite3_file* f, int level) {
        return InnerOf(f)->pMethods->xUnlock(InnerOf(f), level);
    };
    Methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return InnerOf(f)->pMethods->xCheckReservedLock(InnerOf(f), out);
    };
    Methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return InnerOf(f)->pMethods->xFileControl(InnerOf(f), op, arg);
    };
    Methods.xSectorSize = [](sqlite3_file* f) { return InnerOf(f)->pMethods->xSectorSize(InnerOf(f)); };
    Methods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return InnerOf(f)->pMethods->xDeviceCharacteristics(InnerOf(f));
    };
    Methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return InnerOf(f)->pMethods->xShmMap(InnerOf(f), region, size, extend, out);
    };
    Methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return InnerOf(f)->pMethods->xShmLock(InnerOf(f), offset, n, flags);
    };
    Methods.xShmBarrier = [](sqlite3_file* f) { InnerOf(f)->pMethods->xShmBarrier(InnerOf(f)); };
    Methods.xShmUnmap = [](sqlite3_file* f, int remove) {
        return InnerOf(f)->pMethods->xShmUnmap(InnerOf(f), remove);
    };
    Methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
        return InnerOf(f)->pMethods->xFetch(InnerOf(f), offset, size, out);
    };
    Methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return InnerOf(f)->pMethods->xUnfetch(InnerOf(f), offset, page);
    };
    sqlite3_vfs_register(&Shim, 1);
}

} // namespace KillSwitch

struct Written {
    int Key;
    long Sequence;
};

// In the forked child: writes every key over and over, telling the parent after each committed
// write, until it is killed (by the kill switch when killAt > 0, else by the parent).
[[noreturn]] void WriteUntilKilled(const fs::path& path, long firstSequence, long killAt, int report) {
    if (killAt > 0) KillSwitch::Install(killAt);
    PreferenceStore store(path);
    Written ready{-1, 0};
    if (!store.IsOpen() || write(report, &ready, sizeof ready) != sizeof ready) _exit(2);
    for (long sequence = firstSequence; sequence < firstSequence + 100000; ++sequence) {
        int key = static_cast<int>(sequence % Keys);
        store.Set("key" + std::to_string(key), CheckedValue(key, sequence));
        Written done{key, sequence};
        if (write(report, &done, sizeof done) != sizeof done) _exit(3);
    }
    _exit(0);
}

class PreferenceStoreCrash : public testing::Test {
protected:
    void SetUp() override {
        PreferenceStore store(_path);
        for (int key = 0; key < Keys; ++key) {
            store.Set("key" + std::to_string(key), CheckedValue(key, 0));
            _stored[key] = 0;
        }
    }

    // One round: start a writer, kill it (killAt > 0: at that file operation; otherwise after
    // delayUs of writing), then check what it left.
    void Round(int round, long killAt, unsigned delayUs) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        long firstSequence = (round + 1) * 1000000L;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(_path, firstSequence, killAt, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        Written message{};
        std::map<int, long> acknowledged = _stored;
        bool ready = read(pipeEnds[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message);
        if (killAt <= 0) {
            ASSERT_TRUE(ready);
            usleep(delayUs);
            kill(child, SIGKILL);
        }
        while (read(pipeEnds[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
            acknowledged[message.Key] = message.Sequence;
            ++_committed;
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";

        ASSERT_EQ(AskStore(_path, "PRAGMA integrity_check"), "ok");
        PreferenceStore store(_path);
        ASSERT_TRUE(store.IsOpen());
        for (int key = 0; key < Keys; ++key) {
            std::optional<std::string> value = store.Get("key" + std::to_string(key));
            ASSERT_TRUE(value) << "key " << key << " vanished";
            long sequence = SequenceOf(key, *value);
            ASSERT_GE(sequence, 0) << "key " << key << " holds no whole value";
            // Every write the child saw committed is kept; beyond it, at most the one in flight.
            EXPECT_GE(sequence, acknowledged[key]) << "key " << key << " lost a committed write";
            EXPECT_LE(sequence, std::max(acknowledged[key], firstSequence - 1) + Keys) << "key " << key;
            _stored[key] = sequence;
        }
        ASSERT_FALSE(fs::exists(_folder.Path() / "prefs.sqlite.damaged"));
    }

    // In memory where the system has it: a process kill loses nothing the kernel holds, so the
    // disk adds only the wait for its syncs.
    static fs::path Under() {
        std::error_code error;
        return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    }

    TempFolder _folder{Under()};
    fs::path _path = _folder.Path() / "prefs.sqlite";
    std::map<int, long> _stored;
    long _committed = 0;
};

TEST_F(PreferenceStoreCrash, KilledAtRandomFileOperationsLeavesEveryKeyOldOrNew) {
    std::mt19937 random(20261226);
    for (int round = 0; round < 40 && !HasFatalFailure(); ++round)
        Round(round, 1 + static_cast<long>(random() % 1500), 0);
    EXPECT_GT(_committed, 200);
}

TEST_F(PreferenceStoreCrash, KilledAtRandomMomentsLeavesEveryKeyOldOrNew) {
    std::mt19937 random(1226);
    for (int round = 0; round < 8 && !HasFatalFailure(); ++round)
        Round(round, 0, 500 + random() % 30000);
}

} // namespace
