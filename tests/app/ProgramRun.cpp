/*
 * Runs the program as a child process and collects its output, exit code or signal, and running
 * time. Run prepares the arguments, environment and user before forking, then drains both output
 * pipes in one poll loop until they close or the timeout passes, and finally reaps the child.
 * GameLines works afterwards on the collected Stderr.
 */
#include "tests/app/ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {

namespace {

std::vector<std::string> ChildEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Splits at the first '=' only, so "A=b=c" becomes name A with value "b=c".
        auto eq = entry.find('=');
        if (eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Leak reports of the system's video and bus libraries are not the program's to answer for.
    variables["ASAN_OPTIONS"] = "detect_leaks=0";
    // Applied last, so a caller can replace or remove even the ASAN_OPTIONS set above.
    for (const auto& [name, value] : changes) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : variables)
        out.push_back(name + "=" + value);
    return out;
}

} // namespace

std::filesystem::path ProgramPath() {
    return QUILLO_PROGRAM;
}

// Empty unless running as root, since only root can switch users; Run then keeps the current one.
std::optional<std::pair<unsigned, unsigned>> UnprivilegedUser() {
    if (geteuid() != 0) return std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return std::pair<unsigned, unsigned>{65534, 65534};
    return std::pair<unsigned, unsigned>{nobody->pw_uid, nobody->pw_gid};
}

std::vector<std::string> ProgramResult::GameLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Stderr);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("[", 0) == 0) lines.push_back(line);
    return lines;
}

ProgramResult ProgramRun::Run() const {
    ProgramResult result;
    std::vector<std::string> args{ProgramPath().string()};
    args.insert(args.end(), Args.begin(), Args.end());
    std::vector<std::string> env = ChildEnvironment(Environment);
    // These point into the strings of args and env, which must stay unchanged until execve.
    // Building them before the fork keeps allocation out of the child.
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    auto user = AsUnprivilegedUser ? UnprivilegedUser() : std::nullopt;

    int out[2], err[2];
    // The copies made by dup2 lose the close-on-exec flag, so the program keeps its standard
    // streams but none of the extra pipe descriptors.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        // A process group of its own lets the timeout kill whatever the program has started as
        // well.
        setpgid(0, 0);
        // The order matters: once the user id is dropped, the process may no longer change its
        // groups.
        if (user && (setgroups(0, nullptr) != 0 || setgid(user->second) != 0 || setuid(user->first) != 0))
            _exit(126);
        // Returns only on failure, which the parent then sees as exit code 127.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, its reads would never reach end of file and the loop
    // would last until the timeout.
    close(out[1]);
    close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int openPipes = 2;
    bool signalled = false;
    auto deadline = start + Timeout;
    while (openPipes > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.TimedOut = true;
            // The group kill finds no group if the child has not reached setpgid yet; the second
            // call covers that.
            kill(-child, SIGKILL);
            kill(child, SIGKILL);
            break;
        }
        // Sent once and to the child alone; the loop keeps reading, so output written while
        // shutting down is still collected.
        if (SignalAfter && !signalled && std::chrono::steady_clock::now() - start >= SignalAfter->first) {
            kill(child, SignalAfter->second);
            signalled = true;
        }
        // Waiting at most 50 ms at a time keeps the signal above close to its due time even when
        // the program is silent.
        int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (ready < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(fds[i].fd);
                // poll skips negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --openPipes;
            } else {
                (i == 0 ? result.Stdout : result.Stderr).append(buffer, static_cast<size_t>(got));
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    waitpid(child, &status, 0);
    // Taken after the wait, so it covers the child's whole life, not just the time its pipes were
    // open.
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
    return result;
}

} // namespace Testing
