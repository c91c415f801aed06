#pragma once
// A clean world on the fixed 1/60 s clock for every test.
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const { return _lines; }
    std::vector<std::string> Lines(Engine::LogLevel level) const;
    bool Contains(const std::string& text) const;
    size_t Count(const std::string& text) const;
    void Clear() { _lines.clear(); _levels.clear(); }

private:
    int _token;
    std::vector<std::string> _lines;
    std::vector<Engine::LogLevel> _levels;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of 1/60 s each.
    void RunFrames(int count = 1);
    // Runs frames until the game clock has advanced by at least the given seconds.
    void RunSeconds(float seconds);
    Engine::FixedClock& Clock() { return _clock; }

private:
    Engine::FixedClock _clock;
};

} // namespace Testing
