#pragma once
// Runs a piece of a test as a user who may read the test's files but not write the read-only
// ones. Root writes whatever it likes, whatever the permission bits say, so when the tests run as
// root the piece runs in a child process as nobody; otherwise it runs here. The piece reports
// through the text it returns, which the test then checks.
#include <filesystem>
#include <functional>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs piece in a child process (as nobody when asReader), which ends without running exit
// handlers: leak reports of system libraries the piece woke (the video stack, the bus) stay out
// of the test's own.
inline std::string InChildProcess(const std::function<std::string()>& piece, bool asReader = false) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const passwd* nobody = getpwnam("nobody");
    uid_t uid = nobody ? nobody->pw_uid : 65534;
    gid_t gid = nobody ? nobody->pw_gid : 65534;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string answer =
            !asReader || (setgid(gid) == 0 && setuid(uid) == 0) ? piece() : "could not become nobody";
        ssize_t ignored = write(fds[1], answer.data(), answer.size());
        (void)ignored;
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return answer;
}

inline std::string AsReader(const std::function<std::string()>& piece) {
    if (geteuid() != 0) return piece();
    return InChildProcess(piece, true);
}

// Permissions that let the reader in: the folder can be entered and listed, the file read.
inline void OpenToReaders(const std::filesystem::path& folder, bool folderWritable, bool fileWritable,
                          const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::permissions(folder, folderWritable
                                ? fs::perms::all
                                : (fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                      fs::perms::others_write)));
    if (!fs::exists(file)) return;
    fs::permissions(file, fileWritable
                              ? (fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read | fs::perms::others_write)
                              : (fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read));
}
