/*
 * Runs a small state machine whose boolean values pick transitions and whose current state pulls
 * the object towards a pose. Each Update first looks for a transition and then advances the
 * running blend, if there is one. Entering a state takes a snapshot of the object as it is, and
 * blending interpolates from that snapshot to the state's pose.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _state.clear();
    // Ends a blend still running, so that with a null controller Update leaves the object alone.
    _blendDuration = 0;
    if (!_controller) return;
    for (const auto& p : _controller->Parameters())
        _values[p.Name] = p.Default;
    if (!_controller->States().empty()) Enter(_controller->States().front(), true);
}

bool Animator::HasParameter(const std::string& name) const {
    return _values.count(name) > 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto found = _values.find(name);
    return found != _values.end() && found->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto found = _values.find(name);
    if (found == _values.end()) {
        if (_reported.insert(name).second)
            Log::Warning(Format("Animator on \"{0}\": parameter \"{1}\" does not exist.",
                                GetGameObject().Name(), name));
        return;
    }
    found->second = value;
}

// Conditions are joined by and; an empty list holds at once. An unknown parameter reads false and
// so meets a condition that wants false.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (!transition.From.empty() && transition.From != _state) return false;
    // Without this, a transition from any state would re-enter its own target every frame and
    // restart the blend.
    if (transition.To == _state) return false;
    for (const auto& c : transition.Conditions)
        if (GetBool(c.Parameter) != c.Value) return false;
    return true;
}

void Animator::Evaluate() {
    if (!_controller) return;
    // List order is priority: the first that holds wins, and one call takes at most one step. A
    // missing target is passed over so that later transitions still get their turn.
    for (const auto& transition : _controller->Transitions()) {
        if (!Holds(transition)) continue;
        const AnimatorState* next = _controller->FindState(transition.To);
        if (!next) {
            if (_reported.insert(transition.To).second)
                Log::Warning(Format("Animator on \"{0}\": no state \"{1}\" to go to.", GetGameObject().Name(),
                                    transition.To));
            continue;
        }
        Enter(*next, false);
        return;
    }
}

void Animator::Update() {
    Evaluate();
    if (IsBlending()) {
        _blendTime += Time::DeltaTime();
        // With a duration of 0.2 and 0.05 elapsed, t is 0.25. An overshoot gives exactly 1, after
        // which IsBlending is false and the pose is no longer written.
        ApplyPose(_blendTime >= _blendDuration ? 1.f : _blendTime / _blendDuration);
    }
}

void Animator::Enter(const AnimatorState& state, bool instantly) {
    _state = state.Name;
    _target = state.Pose;
    const Transform& t = GetTransform();
    auto* sprite = GetComponent<SpriteRenderer>();
    // Read from the object rather than the previous pose, so a transition taken in mid-blend
    // carries on from where the object is.
    _from = {t.LocalPosition(), t.LocalScale(), t.LocalRotationZ(),
             sprite ? sprite->GetColor() : Color::White()};
    // A picture cannot be interpolated, so it changes at the start of the blend; if loading yields
    // nothing, the old one stays.
    if (sprite && !_target.Sprite.empty()) {
        if (auto picture = Sprite::Load(_target.Sprite)) sprite->SetSprite(std::move(picture));
    }
    _blendTime = 0;
    _blendDuration = instantly ? 0.f : state.Duration;
    ApplyPose(_blendDuration > 0 ? 0.f : 1.f);
    // Callbacks run last, when the state's name and blend are already set.
    if (state.OnEnter) state.OnEnter(GetGameObject());
    StateEntered.Raise(_state);
}

void Animator::ApplyPose(float t) {
    Transform& transform = GetTransform();
    // Parts the pose leaves unset are never written, so other code can drive them meanwhile.
    if (_target.LocalPosition)
        transform.SetLocalPosition(Vector3::Lerp(_from.LocalPosition, *_target.LocalPosition, t));
    if (_target.LocalScale) transform.SetLocalScale(Vector3::Lerp(_from.LocalScale, *_target.LocalScale, t));
    if (_target.LocalRotationZ)
        transform.SetLocalRotationZ(Lerp(_from.LocalRotationZ, *_target.LocalRotationZ, t));
    if (_target.SpriteColor)
        if (auto* sprite = GetComponent<SpriteRenderer>())
            sprite->SetColor(Color::Lerp(_from.SpriteColor, *_target.SpriteColor, t));
}

} // namespace Engine
