#pragma once
// Game time (scaled, stops while the time scale is 0), real time since start-up (never scaled)
// and frame counting. The world advances it once per frame from its clock source.
#include <cstdint>

namespace Engine {

class Time {
public:
    static float GameTime() { return static_cast<float>(_gameTime); }
    static double GameTimeDouble() { return _gameTime; }
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float RealTime() { return static_cast<float>(_realTime); } // seconds since start-up
    static double RealTimeDouble() { return _realTime; }
    static int64_t FrameCount() { return _frameCount; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { _fixedDeltaTime = step > 0 ? step : 0.02f; }
    static bool InFixedStep() { return _inFixedStep; }
    // Frames per second the real-time loop aims for (-1: as fast as the display allows).
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // The longest frame delta that reaches game time (a stall doesn't jump the game ahead).
    static constexpr float MaximumDeltaTime = 1.f / 3.f;

private:
    friend class World;
    static inline double _gameTime = 0;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _realTime = 0;
    static inline int64_t _frameCount = 0;
    static inline float _timeScale = 1;
    static inline float _fixedDeltaTime = 0.02f;
    static inline bool _inFixedStep = false;
    static inline int _targetFrameRate = -1;
};

} // namespace Engine
