/*
 * Answers questions about the device and starts the browser, with the remembered choices and test
 * overrides held in one Settings object. Reachability combines default routes read from /proc with
 * the live flags of the interfaces. A URL must pass IsWebUrl before OpenUrl forks, and the launch
 * result comes back through a pipe.
 */
#include "engine/system/SystemInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/system/NetworkRoutes.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr const char* DefaultUrlOpener = "xdg-open";
constexpr size_t LongestUrl = 8192;

// Reachability, when set, replaces the live probe; KeepAwake outlasts periods when video is not
// up.
struct Settings {
    std::optional<NetworkReachability> Reachability;
    bool KeepAwake = false;
    std::string UrlOpener = DefaultUrlOpener;
};

Settings& State() {
    static Settings settings;
    return settings;
}

// True as soon as one named interface is both switched on (IFF_UP) and operational (IFF_RUNNING).
// An interface may appear several times in the list, once per address, which does no harm here. A
// failed listing counts as down.
bool InterfaceIsUp(const std::vector<std::string>& names) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        up = entry->ifa_name && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
             std::find(names.begin(), names.end(), entry->ifa_name) != names.end();
    }
    // The entries and their names live in this list, so it is released only after the loop.
    freeifaddrs(list);
    return up;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Checks the characters, not whether the address is well formed. "[::1]" takes the bracketed
// branch; "[]" is too short for it and fails below, as brackets are not host characters.
bool IsHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        std::string_view inside = host.substr(1, host.size() - 2);
        return std::all_of(inside.begin(), inside.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    }
    return !host.empty() && host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(), IsHostCharacter);
}

bool IsPort(std::string_view port) {
    // Five digits at most also keeps stoi from overflowing. "65535" passes, "65536" does not, and
    // a colon with nothing after it is refused.
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    return std::stoi(std::string(port)) <= 65535;
}

} // namespace

NetworkReachability SystemInfo::InternetReachability() {
    if (State().Reachability) return *State().Reachability;
    std::vector<std::string> routed =
        NetworkRoutes::DefaultRouteInterfaces(Files::TryReadAllText("/proc/net/route").value_or(""),
                                              Files::TryReadAllText("/proc/net/ipv6_route").value_or(""));
    // A desktop's way out is its local network, wired or not.
    return !routed.empty() && InterfaceIsUp(routed) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : NetworkReachability::NotReachable;
}

void SystemInfo::SetReachabilityForTests(std::optional<NetworkReachability> reachability) {
    State().Reachability = reachability;
}

void SystemInfo::SetKeepScreenAwake(bool keepAwake) {
    // Stored first, because ApplyScreenSaver reads the choice back from State().
    State().KeepAwake = keepAwake;
    ApplyScreenSaver();
}

bool SystemInfo::KeepScreenAwake() {
    return State().KeepAwake;
}

void SystemInfo::ApplyScreenSaver() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (State().KeepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string_view SystemInfo::Version() {
    return QUILLO_VERSION;
}

// scheme "://" host [":" port] [path, query, fragment], printable ASCII only and no user part:
// a link that could smuggle anything else into the browser is not opened.
bool SystemInfo::IsWebUrl(std::string_view url) {
    // Length of the matched scheme, with 0 doubling as "no match".
    size_t start = StartsWithIgnoringCase(url, "https://")  ? 8
                   : StartsWithIgnoringCase(url, "http://") ? 7
                                                            : 0;
    if (start == 0 || url.size() > LongestUrl) return false;
    // Bytes of 0x80 and up fail whether char is signed (negative) or unsigned (above 0x7f).
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; })) return false;
    std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    size_t colon = authority.rfind(':');
    // A colon with a ']' after it belongs to an IPv6 address, as in "[::1]"; in "[::1]:80" the
    // last colon does start a port.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        if (!IsPort(authority.substr(colon + 1))) return false;
        host = authority.substr(0, colon);
    }
    return IsHost(host);
}

// Waits until the opener has started or failed to, not until it finishes. True says nothing about
// whether a page was shown.
bool SystemInfo::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning(Format("OpenUrl: refused \"{0}\"; only http and https links are opened.", url));
        return false;
    }
    // Everything the child needs is made before the fork: it only calls what is safe there.
    std::string program = State().UrlOpener;
    std::string argument(url);
    // The pointers refer to the two local strings, which must stay alive and unchanged until the
    // exec.
    char* argv[] = {program.data(), argument.data(), nullptr};
    int report[2];
    // Without O_CLOEXEC the opener would inherit the write end, and the read below would wait for
    // as long as it ran.
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    // The opener runs in a grandchild, so it is never left for us to reap; the pipe closes on a
    // successful exec, or carries the exec's errno.
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        pid_t opener = fork();
        // The middle process ends at once, which lets waitpid below return quickly. _exit skips
        // the exit handlers and stream buffers copied from the game.
        if (opener > 0) _exit(0);
        if (opener == 0) {
            // A session of its own keeps the opener out of the game's process group, so Ctrl-C in
            // the game's terminal doesn't reach it.
            setsid();
            int nothing = open("/dev/null", O_RDONLY);
            if (nothing >= 0) dup2(nothing, STDIN_FILENO);
            execvp(argv[0], argv);
        }
        // Reached when the second fork or the exec failed. errno is saved before write can change
        // it.
        int error = errno;
        ssize_t ignored = write(report[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    // The parent's own write end has to go first, or the read could never see the end of the pipe.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // Bytes received are the errno of a failed start; a successful exec leaves the pipe empty and
    // read returns 0.
    if (got > 0) {
        Log::Warning(Format("OpenUrl: could not start {0}: {1}", program, std::strerror(error)));
        return false;
    }
    return true;
}

void SystemInfo::SetUrlOpenerForTests(std::string program) {
    State().UrlOpener = program.empty() ? DefaultUrlOpener : std::move(program);
}

} // namespace Engine
