#pragma once
// Plays an AnimatorController on its object: keeps the values of the controller's boolean
// parameters, sits in one state at a time and, every frame, takes the first transition out of
// that state (or out of any state) whose conditions all hold. Entering a state moves the
// object's transform and sprite into the state's pose, at once or over the state's duration.
//
// The state survives the component or its object being disabled; a new controller starts over
// from its first state with the parameters' defaults.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

class Animator : public Component {
public:
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Enters the controller's first state at once (no blend).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    bool HasParameter(const std::string& name) const;
    // An unknown name reads false; setting one is reported and ignored.
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);

    // The current state's name; empty without a controller.
    const std::string& CurrentState() const { return _state; }
    bool IsInState(const std::string& name) const { return _state == name; }
    // Still moving into the current state's pose.
    bool IsBlending() const { return _blendDuration > 0 && _blendTime < _blendDuration; }

    // Takes a transition now, if one applies, rather than at the next frame.
    void Evaluate();

    // Raised with the state's name each time a state is entered (the first state too).
    Event<const std::string&> StateEntered;

protected:
    void Update() override;

private:
    struct Snapshot {
        Vector3 LocalPosition;
        Vector3 LocalScale;
        float LocalRotationZ = 0;
        Color SpriteColor;
    };
    void Enter(const AnimatorState& state, bool instantly);
    void ApplyPose(float t);
    bool Holds(const AnimatorTransition& transition) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, bool> _values;
    std::string _state;
    AnimatorPose _target;
    Snapshot _from;
    float _blendTime = 0;
    float _blendDuration = 0;
    std::set<std::string> _reported; // unknown names warned about once
};

} // namespace Engine
