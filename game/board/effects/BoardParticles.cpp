/*
 * Describes the board's particle effects in one table and registers them as engine particle
 * templates. An entry pairs a name with two functions, one for the root system and one for further
 * systems that play with it. Most settings come from the helpers Burst, Flash and Spray, so a
 * change in a helper alters every effect built on it. The functions run only when EnsureRegistered
 * finds the name free, so it has to be called before an effect is looked up by name.
 */
#include "game/board/effects/BoardParticles.h"

#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"

#include <array>
#include <string>

namespace Vesk::Quillo {

namespace {

using Engine::Color;
using Engine::ParticleEffectPart;
using Engine::ParticleSystemSettings;

// Above the tiles (which draw at 20 minus their row), below what flies to the score.
constexpr int EffectOrder = 50;

// A short burst of pieces thrown out of the cell and falling away.
ParticleSystemSettings Burst(std::string sprite, Color color, int count, float size) {
    // A rate of 0 with one burst at time 0 releases all the pieces at once. Sizes spread from 60
    // to 100 percent of size, so 0.25 gives 0.15 to 0.25. The longest lifetime, 0.7, outlasts
    // Duration, so pieces are still seen after emission has ended. Designated initializers must
    // follow the order in which the struct declares its fields.
    return {.Duration = 0.3f,
            .EmissionRate = 0,
            .Bursts = {{0, count}},
            .StartLifetime = {0.4f, 0.7f},
            .StartSpeed = {1.5f, 4},
            .StartSize = {size * 0.6f, size},
            .StartRotation = {0, 360},
            .AngularVelocity = {-360, 360},
            .StartColor = color,
            .Gravity = {0, -9},
            .SizeOverLifetimeEnd = 0.4f,
            .ColorOverLifetimeEnd = Color::White().WithAlpha(0),
            .ShapeRadius = 0.3f,
            .Sprite = std::move(sprite),
            .SortingOrder = EffectOrder};
}

// One soft flash that grows and fades where the effect stands.
ParticleSystemSettings Flash(std::string sprite, Color color, float size, float growth, float lifetime) {
    // A single particle with speed 0 and a fixed lifetime. It draws at 49, one below the pieces of
    // Burst and Spray, so the light stays behind them.
    return {.Duration = 0.1f,
            .EmissionRate = 0,
            .Bursts = {{0, 1}},
            .StartLifetime = {lifetime},
            .StartSpeed = {0},
            .StartSize = {size},
            .StartColor = color,
            .SizeOverLifetimeEnd = growth,
            .ColorOverLifetimeEnd = Color::White().WithAlpha(0),
            .Sprite = std::move(sprite),
            .SortingOrder = EffectOrder - 1};
}

// Pieces flying out every way without falling, slowed by the air.
ParticleSystemSettings Spray(std::string sprite, Color color, int count, float size, float speed,
                             float lifetime) {
    // Speed, size and lifetime are upper bounds. The explosion's flames, with speed 7, size 0.6
    // and lifetime 0.5, start at 2.8 to 7, measure 0.36 to 0.6 and live 0.3 to 0.5 seconds. No
    // gravity is set; Drag alone slows the pieces.
    return {.Duration = 0.2f,
            .EmissionRate = 0,
            .Bursts = {{0, count}},
            .StartLifetime = {lifetime * 0.6f, lifetime},
            .StartSpeed = {speed * 0.4f, speed},
            .StartSize = {size * 0.6f, size},
            .StartRotation = {0, 360},
            .AngularVelocity = {-180, 180},
            .StartColor = color,
            .Drag = 2.5f,
            .SizeOverLifetimeEnd = 0.2f,
            .ColorOverLifetimeEnd = Color::White().WithAlpha(0),
            .ShapeRadius = 0.15f,
            .Sprite = std::move(sprite),
            .SortingOrder = EffectOrder};
}

// Bolts thrown from a top corner of the view towards the middle of the board (side -1 from the
// left corner, +1 from the right).
ParticleSystemSettings Lightning(float side) {
    // Takes Spray's look and replaces its timing. The 14 passed here has no effect of its own,
    // because Bursts is overwritten below; the three bursts add up to the same number, 5 + 5 + 4.
    ParticleSystemSettings bolts = Spray("ParticleBolt", Color::White(), 14, 0.9f, 9, 0.6f);
    // Longer than Spray's 0.2, so that the bursts at 0.2 and 0.4 fall within the emission time.
    bolts.Duration = 0.6f;
    bolts.Bursts = {{0, 5}, {0.2f, 5}, {0.4f, 4}};
    bolts.Drag = 0.5f;
    // The sideways pull points away from the corner: side -1 gives +6, to the right, and side +1
    // gives -6, to the left.
    bolts.Gravity = {-side * 6, -12};
    return bolts;
}

// Colours shared by several effects. Smoke is the only one that starts partly transparent.
const Color Gold(1.00f, 0.78f, 0.20f, 1);
const Color Flame(1.00f, 0.63f, 0.18f, 1);
const Color Smoke(0.55f, 0.55f, 0.60f, 0.8f);
const Color Purple(0.62f, 0.45f, 1.00f, 1);
const Color Sky(0.55f, 0.85f, 1.00f, 1);

// Root and Parts are plain function pointers, so the lambdas in the table can't capture anything;
// they reach the colours and helpers because those are at namespace scope.
struct EffectEntry {
    std::string_view Name;
    ParticleSystemSettings (*Root)();
    std::vector<ParticleEffectPart> (*Parts)();
};

// For effects that consist of their root system alone.
std::vector<ParticleEffectPart> None() {
    return {};
}

// The array's length follows from its entries, which works only while each is written out as an
// EffectEntry. Names must differ: once the first of two equal names is registered, the second is
// skipped.
const std::array Effects{
    // The dynamite's blast and the plain explosion: fire, a ring of smoke and a flash.
    EffectEntry{BoardParticles::Explosion,
                [] { return Spray("ParticleFlame", Color::White(), 24, 0.6f, 7, 0.5f); },
                [] {
                    // The smoke is slower than the flames, 3 against 7, and lives up to 0.8
                    // seconds against 0.5, so it still hangs there when the fire is gone.
                    return std::vector<ParticleEffectPart>{
                        {"Smoke", Spray("ParticleSmoke", Smoke, 10, 0.9f, 3, 0.8f)},
                        {"Flash", Flash("ParticleGlow", Flame, 1.2f, 2.5f, 0.25f)}};
                }},
    // The star explosion where tiles die: gold stars out of a glow.
    EffectEntry{BoardParticles::PickupStar, [] { return Spray("ParticleStar", Gold, 12, 0.5f, 5, 0.7f); },
                [] {
                    // Both flashes draw behind the stars and end within 0.45 seconds, while the
                    // longest-lived stars last 0.7.
                    return std::vector<ParticleEffectPart>{
                        {"Glow", Flash("ParticleGlow", Gold, 1.1f, 1.6f, 0.45f)},
                        {"Ring", Flash("ParticleRing", Gold, 0.5f, 3, 0.4f)}};
                }},
    EffectEntry{BoardParticles::RainbowParticle,
                [] { return Spray("ParticleSpark", Color::White(), 8, 0.35f, 3, 0.5f); }, None},
    EffectEntry{BoardParticles::RainbowDestruct,
                [] { return Burst("ParticleConfetti", Color(1.00f, 0.42f, 0.70f, 1), 10, 0.3f); },
                [] {
                    // A system here has one start colour, so each further colour needs its own
                    // part. With the pink root this makes four bursts of 10, 40 pieces in all,
                    // thrown at the same moment.
                    return std::vector<ParticleEffectPart>{
                        {"Blue", Burst("ParticleConfetti", Color(0.24f, 0.61f, 1.00f, 1), 10, 0.3f)},
                        {"Green", Burst("ParticleConfetti", Color(0.30f, 0.80f, 0.33f, 1), 10, 0.3f)},
                        {"Gold", Burst("ParticleConfetti", Gold, 10, 0.3f)}};
                }},
    // White pieces, so the tile's frame colour tints them.
    EffectEntry{BoardParticles::Destruct, [] { return Burst("ParticleSquare", Color::White(), 12, 0.25f); },
                None},
    EffectEntry{BoardParticles::FreezeDestruct,
                [] { return Burst("ParticleShard", Color::White(), 10, 0.3f); }, None},
    EffectEntry{BoardParticles::JailDestruct,
                [] { return Burst("ParticleSpark", Color(0.75f, 0.78f, 0.82f, 1), 12, 0.3f); }, None},
    EffectEntry{BoardParticles::VaultDestruct,
                [] { return Burst("ParticleSquare", Color(0.6f, 0.66f, 0.74f, 1), 14, 0.25f); }, None},
    EffectEntry{BoardParticles::WideDestruct, [] { return Burst("ParticleSquare", Purple, 12, 0.25f); },
                None},
    EffectEntry{BoardParticles::SlidingDestruct, [] { return Burst("ParticleSquare", Sky, 12, 0.25f); },
                None},
    EffectEntry{BoardParticles::StoneDestruct,
                [] { return Burst("ParticlePebble", Color::White(), 10, 0.3f); },
                [] {
                    // The dust is a Spray and has no gravity, so it drifts around the cell while
                    // the pebbles of the root fall.
                    return std::vector<ParticleEffectPart>{
                        {"Dust", Spray("ParticleSmoke", Smoke, 5, 0.7f, 1.5f, 0.6f)}};
                }},
    EffectEntry{BoardParticles::WoodDestruct, [] { return Burst("ParticleChip", Color::White(), 10, 0.3f); },
                None},
    EffectEntry{BoardParticles::JellyDestruct,
                [] { return Burst("ParticleDrop", Color::White(), 12, 0.28f); }, None},
    EffectEntry{
        BoardParticles::Electricity, [] { return Spray("ParticleBolt", Color::White(), 6, 0.5f, 2, 0.35f); },
        [] {
            return std::vector<ParticleEffectPart>{{"Glow", Flash("ParticleGlow", Sky, 0.8f, 1.5f, 0.3f)}};
        }},
    EffectEntry{
        BoardParticles::MagicHit, [] { return Spray("ParticleSpark", Purple, 12, 0.35f, 4, 0.5f); },
        [] {
            return std::vector<ParticleEffectPart>{{"Glow", Flash("ParticleGlow", Purple, 0.9f, 1.6f, 0.3f)}};
        }},
    EffectEntry{
        BoardParticles::Smash, [] { return Spray("ParticleStar", Color::White(), 8, 0.4f, 5, 0.4f); },
        [] {
            // Slower and longer-lived than the stars, 0.6 against 0.4 seconds, so the dust is what
            // remains at the end.
            return std::vector<ParticleEffectPart>{{"Dust", Spray("ParticleSmoke", Smoke, 6, 0.8f, 2, 0.6f)}};
        }},
    // The same-picture booster's lightning, from the top corners of the view down into the board.
    EffectEntry{
        BoardParticles::LightningLeft, [] { return Lightning(-1); },
        [] {
            // The largest flash in the table. It shows once, for 0.5 seconds, while the last bolts
            // leave at 0.4 and can live until 1.0.
            return std::vector<ParticleEffectPart>{{"Glow", Flash("ParticleGlow", Sky, 2.5f, 1.5f, 0.5f)}};
        }},
    EffectEntry{
        BoardParticles::LightningRight, [] { return Lightning(1); },
        [] {
            return std::vector<ParticleEffectPart>{{"Glow", Flash("ParticleGlow", Sky, 2.5f, 1.5f, 0.5f)}};
        }},
    // Where a booster clears or redraws a tile: a soft puff of smoke with a few sparks.
    EffectEntry{BoardParticles::MagicPoof,
                [] { return Spray("ParticleSmoke", Color::White(), 8, 0.7f, 2, 0.5f); },
                [] {
                    // The sparks are faster than the smoke, 3 against 2, and die sooner, so they
                    // show at the edge of the puff and leave it to fade alone.
                    return std::vector<ParticleEffectPart>{
                        {"Sparks", Spray("ParticleSpark", Purple, 6, 0.3f, 3, 0.4f)}};
                }},
};

} // namespace

// Can be called again at any time: names that are taken are passed over, and their settings are
// not even built.
void BoardParticles::EnsureRegistered() {
    for (const EffectEntry& effect : Effects) {
        const std::string name(effect.Name);
        // A packaged template of that name wins, particle effect or not.
        if (Engine::ParticleTemplates::Has(name) || Engine::Templates::Has(name)) continue;
        Engine::ParticleTemplates::Register(name, effect.Root(), effect.Parts());
    }
}

// Lists the names in table order, whether the effect was registered from here or its name was
// already taken.
std::vector<std::string_view> BoardParticles::Names() {
    std::vector<std::string_view> names;
    for (const EffectEntry& effect : Effects)
        names.push_back(effect.Name);
    return names;
}

} // namespace Vesk::Quillo
