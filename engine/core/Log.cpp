/*
 * Prints messages to stderr and passes them to registered hooks. The shared state is one LogState
 * behind a mutex, and the level shortcuts all end in Write. Write decides and copies under the
 * lock, then prints and calls the hooks with the lock released.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Hook> hooks;
    int nextToken = 1;
    LogLevel minimum = LogLevel::Info;
    bool toStderr = true;
    bool inHook = false;

    LogState() {
        // Read once, when the state is first used. An unset variable or an unlisted word leaves
        // the minimum at Info.
        if (const char* env = std::getenv("QUILLO_LOG")) {
            if (std::strcmp(env, "debug") == 0) minimum = LogLevel::Debug;
            else if (std::strcmp(env, "warning") == 0) minimum = LogLevel::Warning;
            else if (std::strcmp(env, "error") == 0) minimum = LogLevel::Error;
        }
    }
};

LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState state;
    return state;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Hook> hooks;
    bool print = false;
    {
        std::lock_guard lock(s.mutex);
        // Compares the enum's numeric order: with a minimum of Warning (2), Info (1) is not
        // printed.
        print = s.toStderr && level >= s.minimum;
        // A hook that logs must not recurse into the hooks again.
        if (!s.inHook) {
            hooks.reserve(s.hooks.size());
            // The copies let hooks run without the mutex, which is not recursive; a hook calling
            // AddHook would otherwise lock it twice. A hook removed after this point still
            // receives the current message.
            for (auto& [token, hook] : s.hooks) hooks.push_back(hook);
        }
    }
    // The explicit length is needed because a string_view need not end in a null.
    if (print) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    if (hooks.empty()) return;
    std::string text(message);
    {
        std::lock_guard lock(s.mutex);
        s.inHook = true;
    }
    for (auto& hook : hooks) hook(level, text);
    {
        std::lock_guard lock(s.mutex);
        s.inHook = false;
    }
}

void Log::Debug(std::string_view m) { Write(LogLevel::Debug, m); }
void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

int Log::AddHook(Hook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.hooks.emplace(token, std::move(hook));
    return token;
}

void Log::RemoveHook(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown token erases nothing.
    s.hooks.erase(token);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::MinimumLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.minimum;
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

} // namespace Engine
