#pragma once
// Runs the game's program as a user would, in a child process: its own command line and
// environment, stderr collected, and killed when it outlives its time (a hang is a failure, not a
// stuck test).
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ProgramResult {
    int ExitCode = -1; // the status, or -1 when it was killed or died by a signal
    int Signal = 0;    // the signal that ended it, 0 when it exited
    bool TimedOut = false;
    double Seconds = 0;
    std::string Stderr;
    std::string Stdout;
    // Stderr without the lines the sanitizers and system libraries add, one entry per line.
    std::vector<std::string> GameLines() const;
};

struct ProgramRun {
    std::vector<std::string> Args;
    // Variables to set; an empty optional removes the variable from the child's environment.
    std::map<std::string, std::optional<std::string>> Environment;
    std::chrono::seconds Timeout{60};
    // When the tests run as root (who may write anything), run the program as this user instead,
    // so that files and folders without write permission are really read-only to it.
    bool AsUnprivilegedUser = false;
    // Sends this signal (SIGINT, as Ctrl+C does) once the program has run this long.
    std::optional<std::pair<std::chrono::milliseconds, int>> SignalAfter;

    ProgramResult Run() const;
};

// The game's program in the build folder.
std::filesystem::path ProgramPath();
// The uid and gid AsUnprivilegedUser runs as (nobody), or nullopt when not running as root.
std::optional<std::pair<unsigned, unsigned>> UnprivilegedUser();

} // namespace Testing
