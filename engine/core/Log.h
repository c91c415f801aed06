#pragma once
// Logging at debug, info, warning and error level. Every message goes to stderr (at or above the
// minimum level) and to every hook, whatever the level: analytics listens for errors this way.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveHook. Hooks may add or remove hooks while they run.
    static int AddHook(Hook hook);
    static void RemoveHook(int token);

    // Only messages at or above this level reach stderr (Info by default; QUILLO_LOG=debug lowers it).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    static void SetStderrEnabled(bool enabled);

    static const char* LevelName(LogLevel level);
};

} // namespace Engine
