#pragma once
// The settings and controls that tweens and sequences share, as a fluent, weak handle:
//
//   Tween::Move(tile, target, 0.4f).SetEase(Ease::OutBounce).SetDelay(0.1f).OnComplete([] { ... });
//
// Every call is safe on a handle whose tween has ended (or never was): setters do nothing,
// IsActive and IsPlaying read false. Set timing (delay, loops) before the first frame runs it.
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>

namespace Engine {

class Sequence;

template <class Self> class TweenControls {
public:
    Self SetEase(Ease ease) const {
        return With([&](auto& n) { n.SetEase(ease, {}); });
    }
    // Back takes the value as its overshoot, Elastic as its amplitude (and the period).
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const {
        EaseParameters p;
        p.Overshoot = overshootOrAmplitude;
        p.Amplitude = overshootOrAmplitude;
        p.Period = period;
        return With([&](auto& n) { n.SetEase(ease, p); });
    }
    // Seconds to wait before the first pass; the start value is read when the wait is over.
    Self SetDelay(float seconds) const {
        return With([&](auto& n) { n.SetDelay(seconds); });
    }
    // Passes to play: 1 plays once, -1 (any negative) forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return With([&](auto& n) { n.SetLoops(loops, type); });
    }
    // True: runs on unscaled time, through pauses of game time.
    Self SetUpdate(bool unscaledTime) const {
        return With([&](auto& n) { n.SetUnscaledTime(unscaledTime); });
    }
    // The end value is read as an offset from the start value.
    Self SetRelative(bool relative = true) const {
        return With([&](auto& n) { n.SetRelative(relative); });
    }
    // The tween lives with this object or component (the transform kinds set it themselves).
    Self SetTarget(const TweenTarget& target) const {
        return With([&](auto& n) { n.SetTarget(target); });
    }

    // After every drawn step.
    Self OnUpdate(std::function<void()> fn) const {
        return With([&](auto& n) { n.SetOnUpdate(std::move(fn)); });
    }
    // Once, when the last pass ends (in that frame, after the end value is drawn), or on Kill(true).
    Self OnComplete(std::function<void()> fn) const {
        return With([&](auto& n) { n.SetOnComplete(std::move(fn)); });
    }
    // When the tween goes, by completing or by Kill; not when its target was destroyed.
    Self OnKill(std::function<void()> fn) const {
        return With([&](auto& n) { n.SetOnKill(std::move(fn)); });
    }

    // Ends the tween; complete = true first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false) const {
        if (auto n = _node.lock()) n->Kill(complete);
    }
    void Pause() const {
        if (auto n = _node.lock()) n->SetPaused(true);
    }
    void Play() const {
        if (auto n = _node.lock()) n->SetPaused(false);
    }
    // Not yet completed or killed (a tween inside a sequence: while the sequence is).
    bool IsActive() const {
        auto n = _node.lock();
        return n && n->IsActive();
    }
    // Active and not paused (the start delay counts as playing).
    bool IsPlaying() const {
        auto n = _node.lock();
        return n && n->IsPlaying();
    }
    // Seconds of one pass; 0 for a handle to nothing.
    float Duration() const {
        auto n = _node.lock();
        return n ? n->Duration() : 0.f;
    }
    // Forgets the tween (it goes on running).
    void Reset() { _node.reset(); }
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Sequence;
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<Detail::TweenNode> node) : _node(std::move(node)) {}

    template <class F> Self With(F&& f) const {
        if (auto n = _node.lock()) f(*n);
        return static_cast<const Self&>(*this);
    }

    std::weak_ptr<Detail::TweenNode> _node;
};

} // namespace Engine
