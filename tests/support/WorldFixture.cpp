/*
 * Gathers engine log lines through a hook for as long as a capture lives, and gives each test an
 * emptied world that it steps by hand on a fixed clock.
 */
#include "tests/support/WorldFixture.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Testing {

LogCapture::LogCapture() {
    // The hook holds this object's address, so it must be gone before the object is; the
    // destructor takes it off by this token.
    _token = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& line) {
        _lines.push_back(line);
        _levels.push_back(level);
    });
}

LogCapture::~LogCapture() { Engine::Log::RemoveHook(_token); }

std::vector<std::string> LogCapture::Lines(Engine::LogLevel level) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < _lines.size(); ++i)
        if (_levels[i] == level) out.push_back(_lines[i]);
    return out;
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

size_t LogCapture::Count(const std::string& text) const {
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(),
                                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

void WorldFixture::SetUp() {
    Engine::World::Reset();
    _clock = Engine::FixedClock(1.0 / 60.0);
}

void WorldFixture::TearDown() { Engine::World::Reset(); }

void WorldFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::World::Step(_clock.StepSize());
}

void WorldFixture::RunSeconds(float seconds) {
    // The nanosecond taken off absorbs rounding in the summed steps, so 0.5 s ends after 30 frames
    // and not 31. The guard ends the loop if the game clock stands still.
    double end = Engine::Time::GameTimeDouble() + seconds - 1e-9;
    int guard = 0;
    while (Engine::Time::GameTimeDouble() < end && guard++ < 1000000) RunFrames(1);
}

} // namespace Testing
