/*
 * Runs one tween or sequence along its own timeline, turning a position in seconds into a pass
 * number and a time within that pass. Advance adds the frame delta and hands the total to Goto,
 * which deals with delay, start, passes and callbacks. Draw then either eases a share into the
 * track or, for a sequence, moves a playhead that calls Goto on the children. User callbacks run
 * in the middle of these steps and may kill the node, so _killed is tested again after calls that
 * can reach them.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Engine::Detail {

namespace {
// Frame deltas are floats; summed over a second they can fall a hair short of a boundary
// they are meant to reach. Ten microseconds is far below a frame and far above that error.
constexpr double Eps = 1e-5;
constexpr double Infinite = std::numeric_limits<double>::infinity();

void Warn(const char* message) {
    Log::Warning(std::string("Tween: ") + message);
}
} // namespace

void InvokeCallback(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    // A copy: the callback may replace itself on its tween while it runs.
    auto run = callback;
    try {
        run();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + what + " callback: " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in tween ") + what + " callback.");
    }
}

// A negative or NaN duration fails the > 0 test and becomes 0, so the tween jumps to its end on
// the first draw after the delay.
TweenNode::TweenNode(float duration, std::unique_ptr<ITweenTrack> track)
    : _duration(duration > 0 ? duration : 0), _track(std::move(track)) {}

std::shared_ptr<TweenNode> TweenNode::MakeSequence() {
    auto node = std::make_shared<TweenNode>(0.f, nullptr);
    node->_isSequence = true;
    node->_ease = Ease::Linear; // a sequence's parts carry their own eases
    return node;
}

void TweenNode::SetEase(Ease ease, const EaseParameters& parameters) {
    _ease = ease;
    _easeParameters = parameters;
}

void TweenNode::SetDelay(float seconds) {
    if (_nested) {
        Warn("the delay of a tween inside a sequence is fixed when it is added.");
        return;
    }
    _delay = seconds > 0 ? seconds : 0;
}

void TweenNode::SetLoops(int loops, LoopType type) {
    if (_nested) {
        Warn("the loops of a tween inside a sequence are fixed when it is added.");
        return;
    }
    // Any negative count means endless and 0 means one pass: -5 becomes -1, 0 becomes 1, 3 stays
    // 3. Finite() relies on _loops never being 0.
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
}

double TweenNode::CycleLength() const {
    return _isSequence ? _sequenceLength : _duration;
}

// With delay 0.5, duration 2 and 3 loops the span is 0.5 + 2 * 3 = 6.5.
double TweenNode::Span() const {
    double length = CycleLength();
    if (length <= 0) return _delay; // nothing to repeat: even endless loops end at once
    if (!Finite()) return Infinite;
    return _delay + length * _loops;
}

// A nested node is only as alive as its holder: if the sequence was killed or no longer exists,
// its parts are inactive even though their own _killed was never set.
bool TweenNode::IsActive() const {
    if (_killed) return false;
    if (!_nested) return true;
    auto parent = _parent.lock();
    return parent && parent->IsActive();
}

bool TweenNode::IsPlaying() const {
    if (!IsActive()) return false;
    if (!_nested) return !_paused;
    auto parent = _parent.lock();
    return parent && parent->IsPlaying();
}

void TweenNode::SetPaused(bool paused) {
    if (_nested) {
        Warn("a tween inside a sequence pauses with its sequence.");
        return;
    }
    _paused = paused;
}

void TweenNode::Kill(bool complete) {
    if (_killed || _inKill) return;
    if (_nested) {
        Warn("a tween inside a sequence ends with its sequence.");
        return;
    }
    auto keep = shared_from_this();
    // Complete runs user callbacks, and one of them may call Kill again; the flag makes that inner
    // call return at once. If the target turns out to be dead, Complete silences the node and the
    // kill callback below is skipped.
    _inKill = true;
    if (complete) Complete();
    _inKill = false;
    if (!_killed) Finish(true);
}

void TweenNode::Finish(bool fireKill) {
    if (_killed) return;
    // Set before the callback, so a Kill made from inside the kill callback does nothing and the
    // callback can't fire twice.
    _killed = true;
    if (fireKill) InvokeCallback(_onKill, "kill");
}

bool TweenNode::Advance(float scaledDelta, float unscaledDelta) {
    if (_killed) return false;
    // Tested before the pause, so a paused tween is also dropped once its target is gone.
    if (_target.IsSet() && !_target.IsAlive()) {
        Silence();
        return false;
    }
    if (_paused) return true;
    _elapsed += _unscaled ? unscaledDelta : scaledDelta;
    // A callback may release the last outside reference to this node; the local one keeps it alive
    // until the checks below are done.
    auto keep = shared_from_this();
    Goto(_elapsed);
    if (_killed) return false;
    // A tween that runs out by itself also fires its kill callback, after its complete callback.
    if (_atEnd) {
        Finish(true);
        return false;
    }
    return true;
}

void TweenNode::Complete() {
    if (_target.IsSet() && !_target.IsAlive()) {
        Silence();
        return;
    }
    double length = CycleLength();
    if (Finite() || length <= 0) {
        Goto(Span());
        return;
    }
    // Endless: end where the pass under way ends.
    if (!_started) {
        _started = true;
        Startup();
        if (_killed) return;
    }
    // With no delay, length 1 and 3.4 seconds elapsed, the cycle is 3 and the node ends at the end
    // of its fourth pass. In a yoyo that is a back pass, so it ends on the start value.
    double local = std::max(0.0, _elapsed - _delay);
    auto cycle = static_cast<int64_t>(std::floor((local + Eps) / length));
    Draw(cycle, length);
    if (_killed) return;
    InvokeCallback(_onUpdate, "update");
    if (_killed || _atEnd) return;
    _atEnd = true;
    InvokeCallback(_onComplete, "complete");
}

void TweenNode::Startup() {
    if (!_track) return;
    try {
        _track->Capture(_relative);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween start: ") + e.what());
        // Without a captured start there is nothing sound to draw, so the node is dropped; callers
        // must test _killed after Startup.
        Silence();
    }
}

void TweenNode::Goto(double position) {
    if (_killed) return;
    if (_target.IsSet() && !_target.IsAlive()) {
        Silence();
        return;
    }
    auto keep = shared_from_this();
    double length = CycleLength();
    double span = Span();
    if (position > span) position = span;

    if (position < _delay - Eps) {
        // Still waiting. Coming back into the delay (a sequence rewinding) shows the start again.
        if (_started && _position >= _delay - Eps) Draw(0, 0);
        // Clearing _atEnd lets the complete callback fire again if an outer sequence plays this
        // part forward once more.
        _position = position;
        _atEnd = false;
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
        if (_killed) return;
    }

    double local = std::max(0.0, position - _delay);
    int64_t cycle = 0;
    double time = 0;
    bool end = false;
    if (length <= 0) {
        cycle = Finite() ? _loops - 1 : 0;
        end = true;
    } else if (Finite() && local + Eps >= length * _loops) {
        // The end is drawn as the last pass at full length, not as the next pass at time 0, which
        // would show the start value again in a restart loop.
        cycle = _loops - 1;
        time = length;
        end = true;
    } else {
        // With length 1, local 1.25 gives cycle 1 and time 0.25. Local 0.999995 already counts as
        // cycle 1 thanks to Eps; its time would be slightly negative, so it is clamped to 0.
        cycle = static_cast<int64_t>(std::floor((local + Eps) / length));
        time = std::clamp(local - static_cast<double>(cycle) * length, 0.0, length);
    }
    Draw(cycle, time);
    if (_killed) return;
    _position = position;
    InvokeCallback(_onUpdate, "update");
    if (_killed) return;
    // Complete fires once on arrival; further draws at the end stay quiet until the node has moved
    // off it.
    if (end && !_atEnd) {
        _atEnd = true;
        InvokeCallback(_onComplete, "complete");
    } else if (!end) {
        _atEnd = false;
    }
}

void TweenNode::Draw(int64_t cycle, double timeInCycle) {
    if (_isSequence) {
        DrawSequence(cycle, timeInCycle);
        return;
    }
    double length = CycleLength();
    // A zero length has no share to divide, so it is drawn as finished. On pass 1 of a yoyo, time
    // 0.25 of length 1 gives 0.75 after the flip below.
    double share = length > 0 ? timeInCycle / length : 1;
    // Back passes of a yoyo run time backwards, so the ease plays mirrored on the way back.
    if (_loopType == LoopType::Yoyo && cycle % 2 == 1) share = 1 - share;
    float eased = EvaluateEase(_ease, static_cast<float>(share), _easeParameters);
    int64_t extraPasses = _loopType == LoopType::Incremental ? cycle : 0;
    try {
        _track->Apply(eased, extraPasses);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween step: ") + e.what());
        Silence();
    }
}

// ---- sequences ----

double TweenNode::SequenceTime(int64_t cycle, double timeInCycle) const {
    double length = _sequenceLength;
    if (length <= 0) return 0;
    double share = timeInCycle / length;
    if (_loopType == LoopType::Yoyo && cycle % 2 == 1) share = 1 - share;
    if (_ease == Ease::Linear) return share * length;
    return EvaluateEase(_ease, static_cast<float>(share), _easeParameters) * length;
}

void TweenNode::DrawSequence(int64_t cycle, double timeInCycle) {
    const double length = _sequenceLength;
    const bool yoyo = _loopType == LoopType::Yoyo; // incremental sequences repeat like restart
    // Before lies below every start time, so callbacks placed at time 0 also count as crossed on
    // the first draw.
    if (_lastCycle < 0) {
        _lastCycle = 0;
        _lastTime = Before;
    }
    // Going from pass 0 to 10 skips 8 passes and plays only the last two in full, so the callbacks
    // of skipped passes don't each fire.
    while (_lastCycle < cycle) {
        // A frame longer than many passes: skip whole passes (an even number, so yoyo keeps its way).
        if (cycle - _lastCycle > 4) _lastCycle += (cycle - _lastCycle - 2) / 2 * 2;
        SequenceGoto(SequenceTime(_lastCycle, length)); // finish the pass under way
        if (_killed) return;
        ++_lastCycle;
        if (!yoyo) {
            SequenceGoto(0); // rewind: every part back to its start value, the first part last
            if (_killed) return;
        }
        // After an odd yoyo step _lastTime stays at the end of the pass, which makes the next
        // SequenceGoto run backwards.
        if (!yoyo || _lastCycle % 2 == 0) _lastTime = Before; // a forward pass: callbacks fire again
    }
    // Each pass returns to its own start before the counter drops. With a linear yoyo that is also
    // where the pass before ended, so only the other loop kinds need the jump to the end.
    while (_lastCycle > cycle) {
        // Played backwards by an outer yoyo: undo passes.
        SequenceGoto(SequenceTime(_lastCycle, 0));
        if (_killed) return;
        --_lastCycle;
        if (!yoyo) {
            _lastTime = Before;
            SequenceGoto(length);
            if (_killed) return;
        }
    }
    SequenceGoto(SequenceTime(cycle, timeInCycle));
}

void TweenNode::SequenceGoto(double time) {
    const double previous = _lastTime;
    if (time >= previous) {
        for (size_t i = 0; i < _children.size(); ++i) {
            double start = _children[i].start;
            if (auto node = _children[i].node) {
                double end = start + node->Span();
                // Skips parts not reached yet and parts finished by an earlier step. For a part
                // from 1 to 3, a step from 2.5 to 4 still calls Goto(3), which is cut to its span
                // of 2 and so completes it.
                if (time < start || previous >= end) continue;
                node->Goto(time - start);
            } else if (previous < start && start <= time) {
                // Copied, and the list is walked by index, because a callback may add children to
                // this sequence and move the vector's storage.
                auto callback = _children[i].callback;
                InvokeCallback(callback, "sequence");
            }
            if (_killed) return;
        }
    } else {
        for (size_t i = _children.size(); i-- > 0;) {
            if (i >= _children.size()) continue;
            auto node = _children[i].node;
            if (!node) continue; // callbacks fire only on the way forward
            double start = _children[i].start;
            double end = start + node->Span();
            // Rewinding from 5 to 2 leaves a part at 0 to 1 alone, puts one at 1 to 3 at its time
            // 1, and returns one at 4 to 6 to its start.
            if (time > end || previous < start) continue;
            node->Goto(std::max(time - start, 0.0));
            if (_killed) return;
        }
    }
    _lastTime = time;
}

bool TweenNode::CanAdopt(const std::shared_ptr<TweenNode>& child) const {
    if (!_isSequence) return false;
    if (!child || child.get() == this) {
        Warn("a sequence can't hold nothing or itself.");
        return false;
    }
    if (child->_killed) {
        Warn("a tween that has ended can't join a sequence.");
        return false;
    }
    if (child->_nested) {
        Warn("a tween can be in one sequence only.");
        return false;
    }
    if (child->_started || child->_elapsed > 0) {
        Warn("a tween that has started can't join a sequence.");
        return false;
    }
    // A ring of holders would own itself forever and recurse without end in Goto.
    for (auto p = _parent.lock(); p; p = p->_parent.lock())
        if (p == child) {
            Warn("a sequence can't hold one of its own holders.");
            return false;
        }
    return true;
}

bool TweenNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (!CanAdopt(child)) return false;
    if (at < 0) at = 0;
    if (!child->Finite() && child->CycleLength() > 0) {
        Warn("an endless tween inside a sequence plays once.");
        // An infinite span would make the length of the whole sequence infinite.
        child->_loops = 1;
    }
    // From here on the child refuses new delays and loops, since the length below is worked out
    // from its span only once.
    child->_nested = true;
    // Weak, because the sequence already owns the child; a strong link back would keep both alive.
    child->_parent = weak_from_this();
    child->_paused = false;
    auto where = std::upper_bound(_children.begin(), _children.end(), at,
                                  [](double t, const Child& c) { return t < c.start; });
    _children.insert(where, Child{at, child, {}});
    _sequenceLength = std::max(_sequenceLength, at + child->Span());
    // Every insertion moves this mark, so Join starts with the latest tween added, whether by
    // Append, Insert or Join.
    _lastAppendStart = at;
    return true;
}

bool TweenNode::Append(const std::shared_ptr<TweenNode>& child) {
    return Insert(_sequenceLength, child);
}

bool TweenNode::Join(const std::shared_ptr<TweenNode>& child) {
    return Insert(_lastAppendStart, child);
}

// Leaves _lastAppendStart alone, so a Join after a callback still lines up with the last tween.
void TweenNode::InsertCallback(double at, std::function<void()> callback) {
    if (!_isSequence || !callback) return;
    if (at < 0) at = 0;
    auto where = std::upper_bound(_children.begin(), _children.end(), at,
                                  [](double t, const Child& c) { return t < c.start; });
    _children.insert(where, Child{at, nullptr, std::move(callback)});
    _sequenceLength = std::max(_sequenceLength, at);
}

void TweenNode::AppendInterval(double seconds) {
    // Only the length grows: after 2 seconds of parts and an interval of 0.5, the next Append
    // starts at 2.5.
    if (_isSequence && seconds > 0) _sequenceLength += seconds;
}

void TweenNode::PrependInterval(double seconds) {
    if (!_isSequence || seconds <= 0) return;
    // All starts move by the same amount, so the list stays sorted.
    for (auto& c : _children)
        c.start += seconds;
    _sequenceLength += seconds;
    _lastAppendStart += seconds;
}

} // namespace Engine::Detail
