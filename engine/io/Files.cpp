/*
 * Reads and writes whole files and turns file URLs and asset names into paths. Reads share
 * ReadInto, which reports an errno; each public method decides whether that becomes a FileError, a
 * warning or an empty optional. Writes go to a temporary file that is renamed over the target
 * last, so a reader sees the old content or the new, never half of each.
 */
#include "engine/io/Files.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view FileScheme = "file://";

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void Fail(std::string_view doing, const std::filesystem::path& path, int error) {
    throw FileError(Format("Cannot {0} {1}: {2}", doing, path.string(), Reason(error)));
}

// Only text is lowered, so prefix must already be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the whole file into out; the errno of the failure otherwise.
int ReadInto(const std::filesystem::path& path, std::string& out) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info {};
    // The size is only a hint for reserving; the loop reads to the end, so files that report size
    // 0, as in /proc, work too.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) out.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            int error = errno;
            close(fd);
            return error;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return 0;
}

void DropByteOrderMark(std::string& text) {
    if (text.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) text.erase(0, ByteOrderMark.size());
}

// New files get the mode any program's new file gets: 0666 less the process's umask.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 0644;
}

} // namespace

// A plain path that cannot be read throws, while a URL that cannot be read logs a warning and
// gives empty text.
std::string Files::ReadAllText(const std::string& pathOrUrl) {
    if (pathOrUrl.find("://") != std::string::npos) {
        std::optional<std::filesystem::path> local = FileUrlToPath(pathOrUrl);
        if (!local) {
            Log::Warning(Format("Files: only file:// URLs are read; {0} gives no text.", pathOrUrl));
            return {};
        }
        std::optional<std::string> text = TryReadAllText(*local);
        if (!text) Log::Warning(Format("Files: cannot read {0}; it gives no text.", pathOrUrl));
        return text.value_or(std::string());
    }
    std::string text;
    if (int error = ReadInto(pathOrUrl, text)) Fail("read", pathOrUrl, error);
    DropByteOrderMark(text);
    return text;
}

std::optional<std::string> Files::TryReadAllText(const std::filesystem::path& path) {
    std::string text;
    if (ReadInto(path, text) != 0) return std::nullopt;
    DropByteOrderMark(text);
    return text;
}

// Keeps the bytes exactly as stored, including a byte order mark.
std::vector<std::uint8_t> Files::ReadAllBytes(const std::filesystem::path& path) {
    std::string bytes;
    if (int error = ReadInto(path, bytes)) Fail("read", path, error);
    return {bytes.begin(), bytes.end()};
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload gives false instead of throwing; a folder also gives false.
    return std::filesystem::is_regular_file(path, error);
}

void Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    WriteAllBytes(path, text.data(), text.size());
}

void Files::WriteAllBytes(const std::filesystem::path& path, const void* data, size_t size) {
    std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) Fail("create the folder of", path, made.value());

    // Placed in the target's own folder because rename cannot cross file systems. mkostemp
    // replaces the six X's in this buffer with a unique name.
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("write", path, errno);
    // Takes errno by value before close and unlink can change it. Fail throws, so control does not
    // return to the caller.
    auto abandon = [&](int error) {
        close(fd);
        unlink(temporary.c_str());
        Fail("write", path, error);
    };

    struct stat existing {};
    // mkostemp creates the file readable by its owner only, so the mode is set explicitly: the
    // existing file's, or a new file's default.
    mode_t mode = stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    if (fchmod(fd, mode) != 0) abandon(errno);
    const char* bytes = static_cast<const char*>(data);
    // write may accept fewer bytes than asked, so the loop continues from where it stopped. A size
    // of 0 skips it and leaves an empty file.
    for (size_t done = 0; done < size;) {
        ssize_t wrote = write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) abandon(errno);
        done += static_cast<size_t>(wrote);
    }
    // The content must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (fsync(fd) != 0) abandon(errno);
    // Does not use abandon, which would close the descriptor a second time.
    if (close(fd) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    // The rename itself lives in the folder; sync that too so the new name survives a power cut.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so failing to open or sync the folder is not
    // reported.
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
}

std::optional<std::filesystem::path> Files::FileUrlToPath(std::string_view url) {
    if (!StartsWithIgnoringCase(url, FileScheme)) return std::nullopt;
    std::string_view rest = url.substr(FileScheme.size());
    if (StartsWithIgnoringCase(rest, "localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    // Another host, or none and no absolute path: not a file on this machine.
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        int high = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
        int low = i + 2 < rest.size() ? HexDigit(rest[i + 2]) : -1;
        // Rejects broken escapes, and %00 as well, since a zero byte would end the path early in C
        // calls. %20 becomes 2 * 16 + 0 = 32, a space.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return std::filesystem::path(path);
}

std::optional<std::filesystem::path> Files::CombineInside(const std::filesystem::path& root,
                                                          std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path relative(name);
    if (relative.has_root_path()) return std::nullopt;
    // Normalising works on the text alone, so the file need not exist. It moves any climb to the
    // front: a/../b becomes b and is accepted, while a/../../b becomes ../b and is refused.
    relative = relative.lexically_normal();
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return root / relative;
}

} // namespace Engine
