#pragma once
// Tweens: a property animated from its value at the start to an end value over a duration, with
// the ease curve of Ease.h (OutQuad unless set), in game time (TimeScale applies; SetUpdate(true)
// for unscaled time). They run on the global tween manager whether or not their object is active,
// and end silently (no callback) when their target is destroyed.
//
//   Tween::Scale(tile, Vector3::One(), 0.2f).SetEase(Ease::OutBack);
//   Tween::MoveY(tile, cellY, 0.4f).SetEase(Ease::OutBounce).OnComplete([this] { Fell(); });
//   Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.f, 1.f).OnUpdate(reveal);
//
// The Tween returned is a weak handle: keep it to kill, pause or query the tween; it is safe to
// use after the tween has ended. Transform kinds take the scene object, a component on it (the
// tween then also ends when that component goes) or its transform.
#include "engine/core/Math.h"
#include "engine/tween/TweenControls.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Graphic;
class Material;
class RectTransform;
class SpriteRenderer;

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

    // World position, or one of its axes (the others keep their value at each step).
    static Tween Move(const TweenTarget& target, Vector3 position, float duration);
    static Tween MoveX(const TweenTarget& target, float x, float duration);
    static Tween MoveY(const TweenTarget& target, float y, float duration);
    // Local position (relative to the parent), or one of its axes.
    static Tween MoveLocal(const TweenTarget& target, Vector3 position, float duration);
    static Tween MoveLocalX(const TweenTarget& target, float x, float duration);
    static Tween MoveLocalY(const TweenTarget& target, float y, float duration);
    // Local scale, all axes to one value, or one axis.
    static Tween Scale(const TweenTarget& target, Vector3 scale, float duration);
    static Tween Scale(const TweenTarget& target, float scale, float duration);
    static Tween ScaleX(const TweenTarget& target, float x, float duration);
    static Tween ScaleY(const TweenTarget& target, float y, float duration);
    // The z angle in degrees, straight from the current angle (no wrapping to the short way:
    // from 350 to 10 turns back through 180).
    static Tween Rotate(const TweenTarget& target, float degrees, float duration);
    static Tween LocalRotate(const TweenTarget& target, float degrees, float duration);

    // Shakes of the local position (x and y; depth stays) and of the local z angle. About
    // vibrato × duration random swings, each turned by up to `randomness` degrees (0 to 180) from
    // the opposite of the last; fadeOut shrinks them to nothing towards the end. Every shake ends
    // exactly where it started. Shakes run linearly unless given an ease.
    static Tween ShakePosition(const TweenTarget& target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(const TweenTarget& target, float duration, float strength = 1,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // Only the z part of strength is used: the game turns about the axis facing the viewer.
    static Tween ShakeRotation(const TweenTarget& target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(const TweenTarget& target, float duration, float strengthZ = 90,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // Any value through a getter (read once, at the start) and a setter (every step), for float,
    // Vector2, Vector3 and Color. With no target the tween lives until it ends or is killed; give
    // one with SetTarget when the setter writes into a scene object.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                          std::is_same_v<T, Color>,
                      "Tween::To animates a float, a Vector2, a Vector3 or a Color");
        return Make(std::move(getter), std::move(setter), end, duration);
    }
    // A float from one value to another, handed to onStep at every step.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onStep);

    // Colours of what draws. These live with the component they change.
    static Tween SpriteColor(SpriteRenderer* renderer, Color color, float duration);
    // The renderer's own material (copied from the shared one on first use, as GetMaterial does).
    static Tween MaterialColor(SpriteRenderer* renderer, Color color, float duration);
    // A shared material, held weakly: every renderer using it changes.
    static Tween MaterialColor(const std::shared_ptr<Material>& material, Color color, float duration);
    // The colour of a UI graphic (an image, a text).
    static Tween GraphicColor(Graphic* graphic, Color color, float duration);

    // A UI rectangle's placement and size (see RectTransform).
    static Tween AnchoredPosition(RectTransform* rect, Vector2 position, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 size, float duration);

private:
    friend class Sequence;
    explicit Tween(std::weak_ptr<Detail::TweenNode> node) : TweenControls(std::move(node)) {}
    static Tween Start(std::shared_ptr<Detail::TweenNode> node);
    static Tween Make(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration);
    static Tween Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration);
    static Tween Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration);
    static Tween Make(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                      float duration);
};

} // namespace Engine
