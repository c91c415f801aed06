#pragma once
// The states of a small animation, the boolean parameters that choose between them and the
// transitions that react to those parameters. Built in code by whoever makes the template and
// shared by every Animator that plays it:
//
//   auto door = std::make_shared<AnimatorController>();
//   door->AddBool("isOpen", false)
//       .AddState({.Name = "Closed", .Pose = {.Sprite = "JailDoorClosed"}})
//       .AddState({.Name = "Open", .Pose = {.LocalPosition = Vector3{0, 1, 0}}, .Duration = 0.2f})
//       .AddTransition("Closed", "Open", {{"isOpen", true}})
//       .AddTransition("Open", "Closed", {{"isOpen", false}});
//
// The first state added is where an Animator starts.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What a state looks like. Unset parts are left as they are.
struct AnimatorPose {
    std::optional<Vector3> LocalPosition{};
    std::optional<Vector3> LocalScale{};
    std::optional<float> LocalRotationZ{};
    std::string Sprite{};                       // shown by the object's SpriteRenderer, by name; empty: keep
    std::optional<Engine::Color> SpriteColor{}; // of the object's SpriteRenderer
};

struct AnimatorState {
    std::string Name{};
    AnimatorPose Pose{};
    float Duration = 0; // seconds of game time to move from the previous pose into this one
    std::function<void(GameObject&)> OnEnter{};
};

struct AnimatorCondition {
    std::string Parameter;
    bool Value = true;
};

struct AnimatorTransition {
    std::string From; // empty: from any state
    std::string To;
    std::vector<AnimatorCondition> Conditions; // all must hold
};

class AnimatorController {
public:
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(std::string from, std::string to,
                                      std::vector<AnimatorCondition> conditions);

    struct Parameter {
        std::string Name;
        bool Default = false;
    };
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    const AnimatorState* FindState(const std::string& name) const;

private:
    std::vector<Parameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
};

} // namespace Engine
