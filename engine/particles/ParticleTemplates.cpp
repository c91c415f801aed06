/*
 * Keeps a process-wide map from effect name to settings and child parts, and builds an object tree
 * from an entry on request. Registering also hands Templates a factory under the same name, so
 * creation by either route ends in Build. Replacing an entry affects only trees built afterwards.
 */
#include "engine/particles/ParticleTemplates.h"

#include "engine/core/Templates.h"

#include <map>

namespace Engine {

namespace {

struct Effect {
    ParticleSystemSettings Settings;
    std::vector<ParticleEffectPart> Children;
};

std::map<std::string, Effect>& Effects() {
    // Allocated once and never freed, so the map still exists while other static objects are
    // destroyed at exit.
    static auto* effects = new std::map<std::string, Effect>;
    return *effects;
}

GameObject* Build(const std::string& name, const Effect& effect, GameObject* parent) {
    GameObject* root = GameObject::Create(name, parent);
    // Each system plays on waking when its settings say so; the root needs nothing from its children.
    for (const auto& part : effect.Children) {
        GameObject* child = GameObject::Create(part.Name.empty() ? name + " Part" : part.Name, root);
        child->GetTransform().SetLocalPosition(part.LocalPosition);
        child->AddComponent<ParticleSystem>(part.Settings);
    }
    root->AddComponent<ParticleSystem>(effect.Settings);
    return root;
}

} // namespace

void ParticleTemplates::Register(const std::string& name, ParticleSystemSettings settings,
                                 std::vector<ParticleEffectPart> children) {
    Effects()[name] = {std::move(settings), std::move(children)};
    // The factory captures only the name and looks the entry up when it runs, so registering
    // "Explosion" again changes what it builds, and an erased entry gives nullptr.
    Templates::Register(name, [name](GameObject* parent) -> GameObject* {
        auto found = Effects().find(name);
        if (found == Effects().end()) return nullptr;
        return Build(name, found->second, parent);
    });
}

bool ParticleTemplates::Has(const std::string& name) {
    return Effects().count(name) > 0;
}

const ParticleSystemSettings* ParticleTemplates::Find(const std::string& name) {
    auto found = Effects().find(name);
    return found == Effects().end() ? nullptr : &found->second.Settings;
}

ParticleSystem* ParticleTemplates::Instantiate(const std::string& name, GameObject* parent) {
    auto found = Effects().find(name);
    if (found == Effects().end()) return nullptr;
    return Build(name, found->second, parent)->GetComponent<ParticleSystem>();
}

void ParticleTemplates::Unregister(const std::string& name) {
    // Templates is touched only when an effect was erased, so a template whose name is no effect
    // stays registered.
    if (Effects().erase(name)) Templates::Unregister(name);
}

void ParticleTemplates::Clear() {
    for (const auto& [name, effect] : Effects())
        Templates::Unregister(name);
    Effects().clear();
}

} // namespace Engine
