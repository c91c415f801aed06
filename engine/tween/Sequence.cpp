/*
 * Builds a timeline by locking the weak handle and passing each part on to its sequence node.
 * Calls on an ended sequence do nothing. Every builder returns a copy of the same handle, so calls
 * chain.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

namespace Engine {

Sequence Sequence::Create() {
    // The manager's list takes a strong reference before this local one goes; otherwise the
    // returned weak handle would already be expired.
    auto node = Detail::TweenNode::MakeSequence();
    Detail::RegisterNode(node);
    return Sequence(node);
}

Sequence Sequence::Add(const std::weak_ptr<Detail::TweenNode>& part, Where where, float at) const {
    auto self = _node.lock();
    auto child = part.lock();
    if (!self) return *this;
    // An ended sequence has returned by now, so the warning means a live sequence was given a dead
    // part.
    if (!child) {
        Log::Warning("Tween: a sequence can't take a tween that has ended.");
        return *this;
    }
    switch (where) {
    case Where::End:
        self->Append(child);
        break;
    case Where::Join:
        self->Join(child);
        break;
    case Where::At:
        self->Insert(at, child);
        break;
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto n = _node.lock()) n->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto n = _node.lock()) n->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (auto n = _node.lock()) n->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (auto n = _node.lock()) n->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

} // namespace Engine
