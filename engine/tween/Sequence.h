#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: it has its own delay, loops,
// callbacks and controls (TweenControls), and its parts, once added, belong to it.
//
//   auto hand = Sequence::Create()
//       .Append(Tween::Scale(hand, 1.f, 0.2f).SetEase(Ease::OutBack))
//       .Append(Tween::Move(hand, from, 0.4f))
//       .AppendInterval(1)
//       .SetLoops(-1);
//
// Each part reads its start value when the timeline reaches it, so a part starts where the one
// before it left off. Restart loops put every part back to its start before the next pass; yoyo
// passes play the timeline backwards (callbacks fire only on the way forward); incremental loops
// repeat like restart. A part's own delay and loops count in its length; an endless part plays
// once. The sequence runs its own time linearly unless given an ease.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

#include <functional>

namespace Engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    // An empty sequence, started on the manager: parts are added before its first frame.
    static Sequence Create();

    // After everything so far.
    template <class T> Sequence Append(const TweenControls<T>& part) const {
        return Add(part._node, Where::End, 0);
    }
    // Alongside the part added last (starting with it).
    template <class T> Sequence Join(const TweenControls<T>& part) const {
        return Add(part._node, Where::Join, 0);
    }
    // At a time from the sequence's start.
    template <class T> Sequence Insert(float atSeconds, const TweenControls<T>& part) const {
        return Add(part._node, Where::At, atSeconds);
    }
    Sequence AppendInterval(float seconds) const;
    // Pushes everything added so far later by seconds.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    enum class Where { End, Join, At };
    explicit Sequence(std::weak_ptr<Detail::TweenNode> node) : TweenControls(std::move(node)) {}
    Sequence Add(const std::weak_ptr<Detail::TweenNode>& part, Where where, float at) const;
};

} // namespace Engine
