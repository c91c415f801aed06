#pragma once
// Simple sprite particles. Emits by rate and bursts over its duration (looping or not); each
// particle has a lifetime, a speed and direction, gravity, drag, spin, and a size and colour that
// change over its life. Drawn through the world's cameras like any renderer, all particles of
// one system in one batch. Runs in game time, in LateUpdate.
//
// Alive means emitting or still showing particles; IsAlive(true) asks the systems of every child
// object too, which is how an effect with sub-emitters tells that it has finished.
#include "engine/particles/ParticleSystemSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <random>
#include <vector>

namespace Engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSystemSettings settings) : _settings(std::move(settings)) {}

    const ParticleSystemSettings& Settings() const { return _settings; }
    ParticleSystemSettings& MutableSettings() { return _settings; }
    void SetSettings(ParticleSystemSettings settings);

    // Starts (or restarts after a stop) from the beginning of the cycle.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Spawns count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return _particles.size(); }
    // Seconds into the current cycle (after the start delay).
    float Time() const { return _time; }

    Color StartColor() const { return _settings.StartColor; }
    void SetStartColor(Color color) { _settings.StartColor = color; }

    // Advances by seconds of game time (LateUpdate does this every frame).
    void Simulate(float seconds);

    void Draw(const RenderView& view, const Affine2D& toWorld) override;
    Bounds GetBounds() const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vector2 Position; // world, or local to the emitter
        Vector2 Velocity;
        float Age = 0;
        float Lifetime = 1;
        float Size = 1;
        float Rotation = 0;
        float Spin = 0;
        Color Tint;
    };
    template <class F> void ForEachSystem(bool withChildren, F&& f);
    void Spawn(int count);
    void EmitOver(float from, float to);
    float Draw(ParticleRange range);
    const Sprite* Picture();

    ParticleSystemSettings _settings;
    std::vector<Particle> _particles;
    std::mt19937 _random{0};
    bool _seeded = false;
    bool _playing = false;
    bool _emitting = false;
    float _delay = 0;
    float _time = 0;
    float _rateCarry = 0;
    std::shared_ptr<Sprite> _sprite;
    std::string _spriteName;
};

} // namespace Engine
