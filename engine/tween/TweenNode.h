#pragma once
// The one moving part behind every tween and sequence: timing (delay, passes, loop kind, ease),
// callbacks, the target it lives with, and either a property track (a tween) or a timeline of
// children (a sequence). Handles (Tween, Sequence) hold it weakly; the manager owns running
// top-level nodes and a sequence owns its children.
//
// A node is told where it stands on its own timeline (Goto) and draws that state; it never
// keeps a per-frame increment, so a frame that jumps far ahead still lands exactly.
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {

// Reads and writes the animated property. Capture runs once, when the tween first starts after
// its delay; Apply draws the eased share (0 start, 1 end) plus whole passes added by incremental
// loops.
class ITweenTrack {
public:
    virtual ~ITweenTrack() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float eased, int64_t extraPasses) = 0;
};

class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    TweenNode(float duration, std::unique_ptr<ITweenTrack> track);
    static std::shared_ptr<TweenNode> MakeSequence();

    // Settings.
    void SetEase(Ease ease, const EaseParameters& parameters);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    void SetRelative(bool relative) { _relative = relative; }
    void SetTarget(const TweenTarget& target) { _target = target; }
    void SetOnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }
    void SetOnKill(std::function<void()> fn) { _onKill = std::move(fn); }

    // Control of a top-level node (nested ones belong to their sequence).
    void Kill(bool complete);
    void SetPaused(bool paused);
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsNested() const { return _nested; }
    bool IsSequence() const { return _isSequence; }
    float Duration() const { return static_cast<float>(CycleLength()); }
    int Loops() const { return _loops; }
    const TweenTarget& Target() const { return _target; }

    // Sequence building; false (with a warning) when the child can't be taken.
    bool Insert(double at, const std::shared_ptr<TweenNode>& child);
    bool Append(const std::shared_ptr<TweenNode>& child);
    bool Join(const std::shared_ptr<TweenNode>& child);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) {
        InsertCallback(_sequenceLength, std::move(callback));
    }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    // The manager's frame step for a top-level node; returns false once the node is gone.
    bool Advance(float scaledDelta, float unscaledDelta);
    // Drops the node without a callback (its target died, or the world was reset).
    void Silence() { _killed = true; }
    bool IsKilled() const { return _killed; }

private:
    static constexpr double Before = -1e300; // "not yet drawn" on a sequence's own time
    struct Child {
        double start;
        std::shared_ptr<TweenNode> node; // or a callback
        std::function<void()> callback;
    };

    double CycleLength() const;
    double Span() const; // delay plus every pass; infinite for endless loops
    bool Finite() const { return _loops > 0; }
    void Goto(double position);
    void Startup();
    void Draw(int64_t cycle, double timeInCycle);
    void DrawSequence(int64_t cycle, double timeInCycle);
    double SequenceTime(int64_t cycle, double timeInCycle) const;
    void SequenceGoto(double time);
    void Complete();
    void Finish(bool fireKill);
    bool CanAdopt(const std::shared_ptr<TweenNode>& child) const;

    // settings
    double _duration = 0;
    double _delay = 0;
    int _loops = 1; // -1: endless
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DefaultEase;
    EaseParameters _easeParameters;
    bool _unscaled = false;
    bool _relative = false;
    bool _paused = false;
    TweenTarget _target;
    std::function<void()> _onUpdate, _onComplete, _onKill;
    std::unique_ptr<ITweenTrack> _track;

    // sequence timeline
    bool _isSequence = false;
    std::vector<Child> _children; // by start time, insertion order among equals
    double _sequenceLength = 0;
    double _lastAppendStart = 0;

    // state
    double _elapsed = 0;
    double _position = -1; // last drawn position on the own timeline; -1 never drawn
    bool _started = false;
    bool _atEnd = false;
    bool _killed = false;
    bool _nested = false;
    bool _inKill = false;
    std::weak_ptr<TweenNode> _parent;
    int64_t _lastCycle = -1;
    double _lastTime = Before;
};

// Calls a user callback; an exception is logged and the tweens go on.
void InvokeCallback(const std::function<void()>& callback, const char* what);

// Hands a new top-level node to the manager (which installs itself in the world on first use).
void RegisterNode(const std::shared_ptr<TweenNode>& node);

} // namespace Engine::Detail
