/*
 * Builds the lamp and light as named children of a template and switches between them. OnCreated
 * finds the two again by name and keeps the light's colour, which Play and Stop then use with full
 * or zero alpha. Play swaps the lamp for an endless glow sequence, and Stop reverses that; both
 * kill the running sequence first, so at most one drives the material.
 */
#include "game/play/WarningCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Vesk::Quillo {

namespace {

constexpr std::string_view LampName = "Lamp";
constexpr std::string_view LightName = "Light";

// Searches direct children only; null if the name is absent or the child has no sprite renderer.
Engine::SpriteRenderer* Part(Engine::GameObject& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (Engine::GameObject* child = root.Child(i); child && child->Name() == name)
            return child->GetComponent<Engine::SpriteRenderer>();
    return nullptr;
}

} // namespace

void WarningCell::EnsureTemplate() {
    if (Engine::Templates::Has(std::string(TemplateName))) return;
    Engine::Templates::Register(std::string(TemplateName), [](Engine::GameObject* parent) {
        auto* root = Engine::GameObject::Create(std::string(TemplateName), parent);
        auto* lamp =
            Engine::GameObject::Create(std::string(LampName), root)->AddComponent<Engine::SpriteRenderer>();
        lamp->SetSprite(Engine::Sprite::Load(LampSprite));
        lamp->SetSortingOrder(LampOrder);
        auto* light =
            Engine::GameObject::Create(std::string(LightName), root)->AddComponent<Engine::SpriteRenderer>();
        light->SetSprite(Engine::Sprite::Load(LightSprite));
        light->SetSortingOrder(LightOrder);
        // Added last, since OnCreated looks up the lamp and light, which must exist by then.
        root->AddComponent<WarningCell>();
        return root;
    });
}

void WarningCell::OnCreated() {
    BaseBehaviour::OnCreated();
    _spriteRenderer = Part(GetGameObject(), LampName);
    _lightRenderer = Part(GetGameObject(), LightName);
    if (Engine::SpriteRenderer* light = _lightRenderer.Get()) {
        _material = &light->GetMaterial();
        // Saved before the alpha is cleared, as later calls build both the lit and the dark colour
        // from it.
        _color = _material->GetColor();
        _material->SetColor(_color.WithAlpha(0));
    }
}

// May be called while already playing: the old pulse is dropped and a new one starts with the new
// duration.
void WarningCell::Play(float duration) {
    DestructSequence();
    if (Engine::SpriteRenderer* lamp = _spriteRenderer.Get()) lamp->SetEnabled(false);
    if (Engine::SpriteRenderer* light = _lightRenderer.Get())
        _sequence = Engine::Sequence::Create()
                        .Append(Engine::Tween::MaterialColor(light, _color.WithAlpha(1), duration))
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetTarget(&GetGameObject());
    _isPlaying = true;
}

// The sequence has to die before the alpha is cleared, or its next update would light the glow
// again.
void WarningCell::Stop() {
    DestructSequence();
    if (Engine::SpriteRenderer* lamp = _spriteRenderer.Get()) lamp->SetEnabled(true);
    if (_lightRenderer && _material) _material->SetColor(_color.WithAlpha(0));
    _isPlaying = false;
}

// Tints the lamp alone, so the colour shows once the lamp is enabled, not during a pulse.
void WarningCell::SetColor(Engine::Color color) {
    if (Engine::SpriteRenderer* lamp = _spriteRenderer.Get()) lamp->SetColor(color);
}

void WarningCell::DestructSequence() {
    _sequence.Kill();
    _sequence = {};
}

Engine::Color WarningCell::GlowColor() const {
    return _lightRenderer && _material ? _material->GetColor() : Engine::Color::Clear();
}

// The sequence loops without end, so it is killed here rather than left to outlive the cell.
void WarningCell::OnTeardown() {
    DestructSequence();
    BaseBehaviour::OnTeardown();
}

} // namespace Vesk::Quillo
