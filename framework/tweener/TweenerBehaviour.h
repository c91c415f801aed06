#pragma once
// What the position, scale and anchored-position tweeners share: the settings authored on the
// component, the running tween and its completion, on top of the component base each of them
// has (BaseBehaviour or UIBaseBehaviour). Each tweener only says which tween Execute begins and
// how it ends the one before.
//
// Completed is raised when a tween begun here completes, never when it is replaced, killed or its
// object destroyed. The settings apply to the next Execute, not to a tween already running.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/tweener/ITweener.h"

namespace Vesk::Tweener {

template <class TBase> class TweenerBehaviour : public TBase, public ITweener {
public:
    Engine::Event<>& Completed() override { return _completed; }
    // There is a tween and it is playing (its start delay counts).
    bool IsPlaying() const override { return _tweener.IsPlaying(); }
    float Delay() const override { return _delay; }
    void SetDelay(float seconds) override { _delay = seconds; }
    float Duration() const override { return _duration; }
    void SetDuration(float seconds) override { _duration = seconds; }
    Engine::Ease Ease() const override { return _ease; }
    void SetEase(Engine::Ease ease) override { _ease = ease; }
    int Loop() const override { return _loop; }
    void SetLoop(int passes) override { _loop = passes; }
    Engine::LoopType LoopType() const override { return _loopType; }
    void SetLoopType(Engine::LoopType loopType) override { _loopType = loopType; }

protected:
    TweenerBehaviour(float duration, Engine::Ease ease) : _duration(duration), _ease(ease) {}

    // Pauses or resumes the held tween; nothing without one.
    void PauseTween(bool paused) {
        if (paused)
            _tweener.Pause();
        else
            _tweener.Play();
    }
    // Ends the held tween without completing it.
    void KillTween() {
        _tweener.Kill(false);
        _tweener.Reset();
    }
    // Ends the held tween only while it plays; a paused one is let go as it is.
    void KillPlayingTween() {
        if (_tweener.IsPlaying()) _tweener.Kill(false);
        _tweener.Reset();
    }
    // Gives a new tween the authored timing and holds it.
    void Begin(Engine::Tween tween) {
        Engine::Ref<TweenerBehaviour> self(this);
        _tweener = tween.SetDelay(_delay).SetLoops(_loop, _loopType).SetEase(_ease).OnComplete([self] {
            if (TweenerBehaviour* tweener = self.Get()) tweener->_completed.Raise();
        });
    }

    void OnTeardown() override {
        KillTween();
        TBase::OnTeardown();
    }

private:
    Engine::Event<> _completed;
    float _duration;
    float _delay = 0;
    Engine::Ease _ease;
    int _loop = 1;
    Engine::LoopType _loopType = Engine::LoopType::Incremental;
    Engine::Tween _tweener;
};

} // namespace Vesk::Tweener
