/*
 * Builds the parameter, state and transition lists by chained calls and looks states up by name.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace Engine {

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    // Adding a known name again only replaces its default, so names stay unique.
    for (auto& p : _parameters)
        if (p.Name == name) {
            p.Default = defaultValue;
            return *this;
        }
    _parameters.push_back({std::move(name), defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    if (FindState(state.Name))
        throw std::invalid_argument("Animator state \"" + state.Name + "\" exists already.");
    _states.push_back(std::move(state));
    return *this;
}

// Names are not checked here, so a transition may be added before its states.
AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
    _transitions.push_back({std::move(from), std::move(to), std::move(conditions)});
    return *this;
}

// The pointer leads into the state vector, and a later AddState can invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : _states)
        if (s.Name == name) return &s;
    return nullptr;
}

} // namespace Engine
