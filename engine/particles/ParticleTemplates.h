#pragma once
// Particle effects by name ("Explosion", "Destruct"...): the settings of a root system and of
// any child systems placed under it. Registering an effect also makes it an object template of
// that name, so code that instantiates templates by name (Templates::Instantiate) gets the
// effect's object tree with its systems playing.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

#include <string>
#include <vector>

namespace Engine {

struct ParticleEffectPart {
    std::string Name{};
    ParticleSystemSettings Settings{};
    Vector3 LocalPosition{};
};

class ParticleTemplates {
public:
    static void Register(const std::string& name, ParticleSystemSettings settings,
                         std::vector<ParticleEffectPart> children = {});
    static bool Has(const std::string& name);
    // The root system's settings; nullptr for a name never registered.
    static const ParticleSystemSettings* Find(const std::string& name);
    // The root's system, the object under parent (or in the scene); nullptr for an unknown name.
    static ParticleSystem* Instantiate(const std::string& name, GameObject* parent = nullptr);
    static void Unregister(const std::string& name);
    static void Clear(); // tests only
};

} // namespace Engine
