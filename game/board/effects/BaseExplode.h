#pragma once
// An explosion where a tile died: at creation it places its particle effect as its child, at its
// centre, and it destroys itself once those particles have stopped. The kinds differ only in the
// effect they place.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/BaseBehaviour.h"

#include <string_view>

namespace Vesk::Quillo {

class BaseExplode : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BaseExplode")

    std::string_view EffectName() const { return _effectName; }
    Engine::ParticleSystem* Effect() const { return _effect.Get(); }

protected:
    explicit BaseExplode(std::string_view effectName) : _effectName(effectName) {}
    // Builds the packaged template of a kind: an object of its name with the kind on it.
    template <class T> static Engine::GameObject* BuildTemplate(Engine::GameObject* parent);

    void OnCreated() override;

private:
    std::string_view _effectName;
    Engine::Ref<Engine::ParticleSystem> _effect;
};

template <class T> Engine::GameObject* BaseExplode::BuildTemplate(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(std::string(T::ShortTypeName()), parent);
    root->AddComponent<T>();
    return root;
}

} // namespace Vesk::Quillo
