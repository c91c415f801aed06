#pragma once
// Keeps every message logged while it lives, off stderr, so a test can check what was reported.
#include "engine/core/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        _token = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& message) {
            (level == Engine::LogLevel::Error     ? Errors
             : level == Engine::LogLevel::Warning ? Warnings
                                                  : Others)
                .push_back(message);
        });
        Engine::Log::SetStderrEnabled(false);
    }
    ~LogCapture() {
        Engine::Log::RemoveHook(_token);
        Engine::Log::SetStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    std::vector<std::string> Others;

private:
    int _token;
};
