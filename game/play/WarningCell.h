#pragma once
// One warning light above a column: an unlit lamp, and a red glow over it that pulses while the
// column's stack is close to the top. The glow draws through its own material instance, whose
// authored colour it keeps; unlit, the glow is fully transparent.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "framework/BaseBehaviour.h"

#include <string_view>

namespace Vesk::Quillo {

class WarningCell : public BaseBehaviour {
public:
    static constexpr std::string_view TemplateName = "WarningCell";
    static constexpr std::string_view LampSprite = "WarningLamp";
    static constexpr std::string_view LightSprite = "WarningLight";
    static constexpr int LampOrder = 30;
    static constexpr int LightOrder = 31;

    // The template, registered with the engine unless it is already.
    static void EnsureTemplate();

    // The glow pulses to full and back, each way over duration seconds, until stopped.
    void Play(float duration);
    void Stop();
    void SetColor(Engine::Color color);
    void DestructSequence();

    bool IsPlaying() const { return _isPlaying; }
    Engine::SpriteRenderer* LightRenderer() const { return _lightRenderer.Get(); }
    Engine::SpriteRenderer* LampRenderer() const { return _spriteRenderer.Get(); }
    // The glow's colour now (its material's).
    Engine::Color GlowColor() const;

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _lightRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Sequence _sequence;
    Engine::Material* _material = nullptr;
    Engine::Color _color = Engine::Color::White();
    bool _isPlaying = false;
};

} // namespace Vesk::Quillo
