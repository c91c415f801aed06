/*
 * Builds the nodes behind the transform, shake and value tweens. Each node owns a track that reads
 * its start value in Capture and writes one step in Apply, through a getter and a setter held as
 * std::function. Transform kinds look their Transform up again through the target at every call,
 * while value kinds use the caller's functions directly. Every factory ends in Start, which
 * registers the node with the manager and returns a weak handle to it. Shakes draw their path from
 * the manager's shared random generator.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Engine {

namespace {

using Detail::ITweenTrack;
using Detail::TweenNode;

// The arithmetic a value track needs, for each animated type.
float Add(float a, float b) {
    return a + b;
}
float Sub(float a, float b) {
    return a - b;
}
float Mul(float a, float s) {
    return a * s;
}
Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
Vector2 Mul(Vector2 a, float s) {
    return a * s;
}
Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
Vector3 Mul(Vector3 a, float s) {
    return a * s;
}
// Channels are not clamped, so a negative change survives: red going from 1 to 0.25 has a change
// of -0.75 and stands at 0.625 halfway.
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Interpolates one value as start plus change times progress. T needs the Add, Sub and Mul
// overloads above. Capture has to run before Apply, because start, end and change are all set
// there.
template <class T> class ValueTrack : public ITweenTrack {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _target(end) {}

    void Capture(bool relative) override {
        // An empty getter starts the value from T{}.
        _start = _getter ? _getter() : T{};
        // With start 2 and target 5, a relative tween ends at 7 and an absolute one at 5. _target
        // itself stays untouched, so capturing again works from the value first given.
        _end = relative ? Add(_start, _target) : _target;
        _change = Sub(_end, _start);
    }

    void Apply(float eased, int64_t extraPasses) override {
        if (!_setter) return;
        // The ends are written as they were given, not recomputed, so a finished tween sits
        // exactly on its end value.
        if (extraPasses == 0) {
            if (eased == 1) return _setter(_end);
            if (eased == 0) return _setter(_start);
        }
        // Whole extra passes shift the value by the full change each: start 2, change 3, two extra
        // passes and eased 0.5 give 2 + 3 * 2.5 = 9.5. Eased values outside 0 to 1 are not
        // clamped, so overshooting curves go past the end.
        _setter(Add(_start, Mul(_change, static_cast<float>(extraPasses) + eased)));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _target{}, _start{}, _end{}, _change{};
};

// A run of random offsets around the start value, through which the shake passes at even pace.
class ShakeTrack : public ITweenTrack {
public:
    ShakeTrack(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
               Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : _getter(std::move(getter)), _setter(std::move(setter)), _duration(duration), _strength(strength),
          _vibrato(vibrato), _randomness(std::clamp(randomness, 0.f, 180.f)), _fadeOut(fadeOut) {}

    // Draws a new path each time, so two captures of one shake differ. The relative flag is
    // ignored, since the points are already offsets from the start.
    void Capture(bool) override {
        _start = _getter();
        // A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are kept, because the first
        // and last points are zero and a single swing would have no displaced point between them.
        int swings = std::max(2, static_cast<int>(std::lround(_vibrato * _duration)));
        auto& random = TweenManager::ShakeRandom();
        std::uniform_real_distribution<float> turn(-_randomness, _randomness);
        std::uniform_real_distribution<float> first(0.f, 360.f);
        float angle = first(random);
        // One point more than there are swings; the loop skips the first and the last, which stay
        // zero so the path leaves from the start value and returns to it.
        _points.assign(swings + 1, Vector3::Zero());
        for (int i = 1; i < swings; ++i) {
            // With 5 swings the fading sizes are 0.8, 0.6, 0.4 and 0.2, reaching zero at the last
            // point.
            float size = _fadeOut ? static_cast<float>(swings - i) / swings : 1.f;
            // Half a turn sends each swing to the other side of the last one. Randomness 0 keeps
            // all swings on one line, while 180 allows any direction.
            angle += 180 + turn(random);
            float c = std::cos(angle * Deg2Rad), s = std::sin(angle * Deg2Rad);
            // x and z share the cosine. ShakeNode zeroes one side or the other, so a position
            // shake uses x and y and a rotation shake uses z alone.
            _points[i] = Vector3(c * _strength.x, s * _strength.y, c * _strength.z) * size;
        }
    }

    void Apply(float eased, int64_t) override {
        // Both ends write the start value itself, so nothing is left over from rounding. An ease
        // that overshoots to 1 or beyond also shows the start value for that step.
        if (eased <= 0 || eased >= 1 || _points.size() < 2) return _setter(_start);
        float at = eased * static_cast<float>(_points.size() - 1);
        // Six points and eased 0.5 give at = 2.5, halfway between points 2 and 3. The cap keeps i
        // + 1 inside the array when rounding lifts at to the last index.
        size_t i = std::min(static_cast<size_t>(at), _points.size() - 2);
        float f = at - static_cast<float>(i);
        _setter(_start + Vector3::Lerp(_points[i], _points[i + 1], f));
    }

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    float _duration;
    Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vector3 _start;
    std::vector<Vector3> _points;
};

template <class T>
std::shared_ptr<TweenNode> MakeValueNode(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         float duration) {
    return std::make_shared<TweenNode>(
        duration, std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), end));
}

// A transform tween: getter and setter go through the target, which the node checks before every step.
// A transform tween needs something to move: given nothing, it counts as having lost its target.
TweenTarget Mover(const TweenTarget& target) {
    // The cast picks the GameObject pointer constructor for the null target.
    return target.IsSet() ? target : TweenTarget(static_cast<GameObject*>(nullptr));
}

// T is named by the caller, while Get and Set are deduced from its lambdas. The target is captured
// by value in both functions, so neither depends on the caller's reference outliving the call.
template <class T, class Get, class Set>
std::shared_ptr<TweenNode> TransformNode(const TweenTarget& given, T end, float duration, Get get, Set set) {
    const TweenTarget target = Mover(given);
    std::function<T()> getter = [target, get]() -> T {
        // Looked up at each call rather than stored, so no Transform pointer is kept between
        // frames. Without a transform the getter yields T{} and the setter writes nothing.
        Transform* t = target.GetTransform();
        return t ? get(*t) : T{};
    };
    std::function<void(T)> setter = [target, set](T value) {
        if (Transform* t = target.GetTransform()) set(*t, value);
    };
    auto node = MakeValueNode<T>(std::move(getter), std::move(setter), end, duration);
    node->SetTarget(target);
    return node;
}

// Rotation shakes carry the angle in the z of a Vector3, so one track type serves both kinds.
std::shared_ptr<TweenNode> ShakeNode(const TweenTarget& given, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut, bool rotation) {
    const TweenTarget target = Mover(given);
    std::function<Vector3()> getter = [target, rotation]() {
        Transform* t = target.GetTransform();
        if (!t) return Vector3::Zero();
        return rotation ? Vector3(0, 0, t->LocalRotationZ()) : t->LocalPosition();
    };
    std::function<void(Vector3)> setter = [target, rotation](Vector3 v) {
        Transform* t = target.GetTransform();
        if (!t) return;
        if (rotation) {
            t->SetLocalRotationZ(v.z);
        } else {
            // Depth is read at this step and written back, so a change of z made elsewhere during
            // the shake is kept.
            Vector3 p = t->LocalPosition();
            t->SetLocalPosition({v.x, v.y, p.z});
        }
    };
    // Has to happen before strength is copied into the track below.
    if (rotation)
        strength = {0, 0, strength.z};
    else
        strength.z = 0;
    auto node = std::make_shared<TweenNode>(
        duration, std::make_unique<ShakeTrack>(std::move(getter), std::move(setter), duration, strength,
                                               vibrato, randomness, fadeOut));
    node->SetTarget(target);
    // Replaces the default curve, which would run through the swings at an uneven pace. A SetEase
    // on the returned handle comes later and takes over.
    node->SetEase(Ease::Linear, {});
    return node;
}

} // namespace

// Registration must come before the return: the handle is weak, and the manager's list is what
// keeps the node alive once this parameter is gone.
Tween Tween::Start(std::shared_ptr<Detail::TweenNode> node) {
    Detail::RegisterNode(node);
    return Tween(node);
}

Tween Tween::Move(const TweenTarget& target, Vector3 position, float duration) {
    return Start(TransformNode<Vector3>(
        target, position, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }));
}

Tween Tween::MoveX(const TweenTarget& target, float x, float duration) {
    return Start(TransformNode<float>(
        target, x, duration, [](Transform& t) { return t.Position().x; },
        [](Transform& t, float v) {
            // The other axes are read afresh at each step, so a MoveX and a MoveY on one target
            // can run together without undoing each other.
            Vector3 p = t.Position();
            t.SetPosition({v, p.y, p.z});
        }));
}

Tween Tween::MoveY(const TweenTarget& target, float y, float duration) {
    return Start(TransformNode<float>(
        target, y, duration, [](Transform& t) { return t.Position().y; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            t.SetPosition({p.x, v, p.z});
        }));
}

Tween Tween::MoveLocal(const TweenTarget& target, Vector3 position, float duration) {
    return Start(TransformNode<Vector3>(
        target, position, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }));
}

Tween Tween::MoveLocalX(const TweenTarget& target, float x, float duration) {
    return Start(TransformNode<float>(
        target, x, duration, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({v, p.y, p.z});
        }));
}

Tween Tween::MoveLocalY(const TweenTarget& target, float y, float duration) {
    return Start(TransformNode<float>(
        target, y, duration, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, v, p.z});
        }));
}

Tween Tween::Scale(const TweenTarget& target, Vector3 scale, float duration) {
    return Start(TransformNode<Vector3>(
        target, scale, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }));
}

// Sets all three axes, z included, in a single tween.
Tween Tween::Scale(const TweenTarget& target, float scale, float duration) {
    return Scale(target, Vector3(scale, scale, scale), duration);
}

Tween Tween::ScaleX(const TweenTarget& target, float x, float duration) {
    return Start(TransformNode<float>(
        target, x, duration, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, float v) {
            // As with the single-axis moves, the current scale is read back so that ScaleX and
            // ScaleY can overlap.
            Vector3 s = t.LocalScale();
            t.SetLocalScale({v, s.y, s.z});
        }));
}

Tween Tween::ScaleY(const TweenTarget& target, float y, float duration) {
    return Start(TransformNode<float>(
        target, y, duration, [](Transform& t) { return t.LocalScale().y; },
        [](Transform& t, float v) {
            Vector3 s = t.LocalScale();
            t.SetLocalScale({s.x, v, s.z});
        }));
}

Tween Tween::Rotate(const TweenTarget& target, float degrees, float duration) {
    return Start(TransformNode<float>(
        target, degrees, duration, [](Transform& t) { return t.RotationZ(); },
        [](Transform& t, float v) { t.SetRotationZ(v); }));
}

Tween Tween::LocalRotate(const TweenTarget& target, float degrees, float duration) {
    return Start(TransformNode<float>(
        target, degrees, duration, [](Transform& t) { return t.LocalRotationZ(); },
        [](Transform& t, float v) { t.SetLocalRotationZ(v); }));
}

Tween Tween::ShakePosition(const TweenTarget& target, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Start(ShakeNode(target, duration, strength, vibrato, randomness, fadeOut, false));
}

// The z strength passed here has no effect, as ShakeNode clears it for position shakes.
Tween Tween::ShakePosition(const TweenTarget& target, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut);
}

Tween Tween::ShakeRotation(const TweenTarget& target, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Start(ShakeNode(target, duration, strength, vibrato, randomness, fadeOut, true));
}

Tween Tween::ShakeRotation(const TweenTarget& target, float duration, float strengthZ, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(target, duration, Vector3(0, 0, strengthZ), vibrato, randomness, fadeOut);
}

// Sets no target, so the node does not know about any object the functions write to.
Tween Tween::Make(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration) {
    return Start(MakeValueNode<float>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration) {
    return Start(MakeValueNode<Vector2>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration) {
    return Start(MakeValueNode<Vector3>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::Make(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration) {
    return Start(MakeValueNode<Color>(std::move(getter), std::move(setter), end, duration));
}

// The start is a stored constant, so nothing is read from outside. Made relative, a Value from 2
// to 3 ends at 5.
Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onStep) {
    return Start(MakeValueNode<float>([from] { return from; }, std::move(onStep), to, duration));
}

} // namespace Engine
