/*
 * Simulates and draws a 2D particle effect. Each LateUpdate passes the frame time to Simulate,
 * which ages and moves the living particles, then walks the emission clock through EmitOver, which
 * counts the particles due and has Spawn create them. Draw and GetBounds only read the resulting
 * list. With WorldSpace set, positions are stored in world coordinates and particles stay behind
 * when the object moves; otherwise they are local and are transformed when read. Playing and
 * emitting are separate flags, so particles already out live on after emission ends.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/anim/GeometryBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Systems without a seed of their own take the next of these, so a scene plays the same effects
// the same way every run (screenshots stay comparable).
uint32_t NextSeed = 1;
// Keeps a zero or negative Duration from producing cycles of no length, which would never use up
// the step.
constexpr float MinimumDuration = 0.001f;
// Bounds the work of one step: at a duration of 0.001 s, a 5 s step emits for 1000 cycles, about 1
// s, and drops the rest.
constexpr int MaximumCyclesPerStep = 1000;

// Called from Awake and from Spawn, whichever comes first; the flag keeps it to one hook.
void HookReset() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    World::AddResetHook([] { NextSeed = 1; });
}

// A soft white dot, the look of a particle that names no sprite.
const Sprite& Dot() {
    static const std::shared_ptr<Sprite>* dot = [] {
        constexpr int Size = 32;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const float dx = (x + 0.5f) / Size * 2 - 1, dy = (y + 0.5f) / Size * 2 - 1;
                // 1 at the centre, 0 at the rim and in the corners beyond it. The power below
                // holds the middle brighter: halfway out, 0.5 becomes an alpha of about 152
                // instead of 128.
                const float edge = Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
                const auto alpha = static_cast<Uint8>(std::lround(std::pow(edge, 0.75f) * 255));
                pixels[y * (surface->pitch / 4) + x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
            }
        }
        // Never freed: it outlives every display, and Texture frees only what is still live.
        return new std::shared_ptr<Sprite>(Sprite::FromSurface(surface, Size, {0.5f, 0.5f}, "ParticleDot"));
    }();
    return **dot;
}

Vector2 Rotate(Vector2 v, float degrees) {
    // Turns the x axis towards the y axis: {1, 0} by 90 degrees gives {0, 1}.
    const float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void ParticleSystem::SetSettings(ParticleSystemSettings settings) {
    _settings = std::move(settings);
    SetSortingOrder(_settings.SortingOrder);
}

void ParticleSystem::Awake() {
    HookReset();
    SetSortingOrder(_settings.SortingOrder);
    if (_settings.PlayOnAwake) Play(false);
}

void ParticleSystem::LateUpdate() {
    Simulate(Engine::Time::DeltaTime());
}

template <class F> void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    // Restarts the clock and the start delay, but leaves particles from an earlier run in place.
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s._playing = true;
        s._emitting = true;
        s._time = 0;
        s._delay = std::max(s._settings.StartDelay, 0.f);
        s._rateCarry = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
        // Simulate moves particles whatever these flags say, so without the clear they finish
        // their lives normally.
        s._playing = false;
        s._emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Goes straight to Spawn, so it works on a stopped system and ignores the delay and the
    // emission clock; MaxParticles still applies.
    Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return (s._playing && s._emitting) || !s._particles.empty(); };
    if (!withChildren) return alive(*this);
    // Only systems that are running: a hidden child's particles are frozen, not alive.
    for (const ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(false))
        if (alive(*system)) return true;
    return alive(*this);
}

float ParticleSystem::Draw(ParticleRange range) {
    // An empty or reversed range gives Min and takes no random number; the distribution requires
    // Min not to exceed Max.
    if (range.Max <= range.Min) return range.Min;
    return std::uniform_real_distribution<float>(range.Min, range.Max)(_random);
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    // Seeded at the first spawn, so a Seed set before then counts and a later change does not.
    // Seed 0 takes the next shared number.
    if (!_seeded) {
        HookReset();
        _random.seed(_settings.Seed ? _settings.Seed : NextSeed++);
        _seeded = true;
    }
    // With a limit of 100 and 95 alive, a burst of 10 is cut to 5. If the list is already over a
    // lowered limit, room is negative and the loop does not run.
    const int room = std::max(_settings.MaxParticles, 0) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    const Transform& t = GetTransform();
    const Vector2 origin = t.Position().XY();
    // World-space particles take the object's rotation into their heading at birth. Local ones get
    // it when drawn, so adding it here would turn them twice.
    const float turn = _settings.WorldSpace ? t.RotationZ() : 0.f;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Evenly over the disc: the radius grows with the square root of a uniform draw.
        const float radius = _settings.ShapeRadius * std::sqrt(unit(_random));
        // The order of the random draws is part of the result: adding or moving one changes how a
        // given seed looks.
        const float around = unit(_random) * 360.f;
        const Vector2 offset = Rotate({radius, 0}, around);
        const float heading =
            _settings.Direction + turn + (unit(_random) - 0.5f) * std::clamp(_settings.Arc, 0.f, 360.f);
        p.Position = _settings.WorldSpace ? origin + offset : offset;
        p.Velocity = Rotate({Draw(_settings.StartSpeed), 0}, heading);
        // The floor keeps Age / Lifetime from dividing by zero in Draw and GetBounds.
        p.Lifetime = std::max(Draw(_settings.StartLifetime), 0.001f);
        p.Size = std::max(Draw(_settings.StartSize), 0.f);
        p.Rotation = Draw(_settings.StartRotation);
        p.Spin = Draw(_settings.AngularVelocity);
        p.Tint = _settings.StartColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    int count = 0;
    // Fractions carry over between steps, so the rate holds at any frame length: at 10 per second,
    // a 0.25 s step makes 2.5, spawns 2 and keeps 0.5; the next reaches 3 and spawns 3.
    _rateCarry += std::max(_settings.EmissionRate, 0.f) * (to - from);
    if (_rateCarry >= 1) {
        const float whole = std::floor(_rateCarry);
        count += static_cast<int>(whole);
        _rateCarry -= whole;
    }
    // The start is included and the end is not, so a burst on the border of two steps is counted
    // once.
    for (const auto& burst : _settings.Bursts)
        if (burst.Time >= from && burst.Time < to) count += burst.Count;
    // A burst at the very start fires on the first step even when that step is empty.
    Spawn(count);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Existing particles first, so new ones start their lives at age zero.
    const Vector2 gravity =
        _settings.WorldSpace ? _settings.Gravity : Rotate(_settings.Gravity, -GetTransform().RotationZ());
    // Share of the velocity left after drag: Drag 2 over 0.1 s keeps 0.8. The floor at 0 stops a
    // long step from reversing the motion.
    const float keep = std::max(0.f, 1.f - _settings.Drag * seconds);
    for (auto& p : _particles) {
        p.Age += seconds;
        // For local particles gravity was turned back by the object's rotation above, so it still
        // pulls in the same world direction once they are transformed. Velocity changes before
        // position, so the move below uses the new speed.
        p.Velocity += gravity * seconds;
        p.Velocity = p.Velocity * keep;
        p.Position += p.Velocity * seconds;
        p.Rotation += p.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (_playing && _emitting) {
        float remaining = seconds;
        if (_delay > 0) {
            // Only what the delay leaves over is emitted: 0.3 s of delay in a 0.5 s step leaves
            // 0.2 s.
            const float used = std::min(_delay, remaining);
            _delay -= used;
            remaining -= used;
        }
        const float duration = std::max(_settings.Duration, MinimumDuration);
        // Splits the step at cycle ends, so each cycle's bursts get their turn: with Duration 1,
        // _time 0.9 and 0.3 s to go, a looping system emits over 0.9 to 1, then over 0 to 0.2.
        for (int cycle = 0; remaining > 0 && _emitting && cycle < MaximumCyclesPerStep; ++cycle) {
            const float step = std::min(remaining, duration - _time);
            EmitOver(_time, _time + step);
            _time += step;
            remaining -= step;
            // The tolerance ends a cycle that rounding left a hair short, instead of spending
            // another pass on the remainder.
            if (_time >= duration - 1e-6f) {
                if (_settings.Looping)
                    _time = 0;
                else
                    _emitting = false;
            }
        }
    }
    // A system that does not loop counts as playing until its last particle dies.
    if (!_emitting && _particles.empty()) _playing = false;
}

const Sprite* ParticleSystem::Picture() {
    if (_settings.Sprite.empty()) return &Dot();
    // The name is remembered even if the load gives nothing, so a missing sprite is not looked up
    // again every frame; the dot stands in for it.
    if (_spriteName != _settings.Sprite) {
        _spriteName = _settings.Sprite;
        _sprite = Sprite::Load(_spriteName);
    }
    return _sprite ? _sprite.get() : &Dot();
}

void ParticleSystem::Draw(const RenderView& view, const Affine2D& toWorld) {
    if (_particles.empty()) return;
    const Sprite* picture = Picture();
    const SDL_Rect rect = picture->Rect();
    // Size is the width and the height follows the picture: a 64 by 32 region gives 0.5.
    const float aspect = rect.w > 0 ? static_cast<float>(rect.h) / rect.w : 1.f;
    GeometryBatch batch(view);
    batch.SetRegion(rect);
    // Local particles turn with the object here; world-space ones keep their own rotation only.
    const float turn = _settings.WorldSpace ? 0.f : GetTransform().RotationZ();
    for (const auto& p : _particles) {
        const float life = Clamp01(p.Age / p.Lifetime);
        const float size =
            p.Size * Lerp(_settings.SizeOverLifetimeStart, _settings.SizeOverLifetimeEnd, life);
        const Color color =
            p.Tint * Color::Lerp(_settings.ColorOverLifetimeStart, _settings.ColorOverLifetimeEnd, life);
        if (size <= 0 || color.a <= 0) continue;
        const Vector2 center = _settings.WorldSpace ? p.Position : toWorld.Apply(Vector3(p.Position)).XY();
        const Vector2 right = Rotate({size * 0.5f, 0}, p.Rotation + turn);
        const Vector2 up = Rotate({0, size * aspect * 0.5f}, p.Rotation + turn);
        // The four corners are shared by two triangles that meet along the diagonal from b to c.
        const int a = batch.AddVertex(center - right - up, color, {0, 0});
        const int b = batch.AddVertex(center + right - up, color, {1, 0});
        const int c = batch.AddVertex(center - right + up, color, {0, 1});
        const int d = batch.AddVertex(center + right + up, color, {1, 1});
        batch.AddTriangle(a, b, c);
        batch.AddTriangle(c, b, d);
    }
    batch.Draw(picture->GetTexture().get());
}

Bounds ParticleSystem::GetBounds() const {
    const Affine2D m = GetTransform().LocalToWorld();
    const float z = GetTransform().Position().z;
    // Without particles the bounds are a point at the object's position.
    if (_particles.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    auto world = [&](Vector2 p) { return _settings.WorldSpace ? p : m.Apply(Vector3(p)).XY(); };
    const Vector2 first = world(_particles.front().Position);
    // Starts at the first particle, not at the object, which may be far from its world-space
    // particles and would stretch the box.
    Bounds bounds(Vector3(first.x, first.y, z), Vector3::Zero());
    for (const auto& p : _particles) {
        const Vector2 c = world(p.Position);
        // Same size over life as in Draw: Size 2 shrinking from 1 to 0 has, at half its life, a
        // width of 1 and a half-width of 0.5.
        const float life = Clamp01(p.Age / p.Lifetime);
        const float half =
            p.Size * Lerp(_settings.SizeOverLifetimeStart, _settings.SizeOverLifetimeEnd, life) * 0.5f;
        bounds.Encapsulate(Vector3(c.x - half, c.y - half, z));
        bounds.Encapsulate(Vector3(c.x + half, c.y + half, z));
    }
    return bounds;
}

} // namespace Engine
