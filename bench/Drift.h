#pragma once
// Moves its object along a small circle, as tiles moving between cells do: the frame benchmarks'
// stand-in for sprites that change every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cmath>

namespace BenchSupport {

class Drift : public Engine::Component {
public:
    Drift(Engine::Vector3 home, float phase) : _home(home), _phase(phase) {}

protected:
    void Update() override {
        _phase += 0.05f;
        GetTransform().SetLocalPosition(
            {_home.x + 0.1f * std::cos(_phase), _home.y + 0.1f * std::sin(_phase), 0});
    }

private:
    Engine::Vector3 _home;
    float _phase;
};

} // namespace BenchSupport
