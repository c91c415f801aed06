/*
 * Keeps the running tweens in one list and advances them once per frame. Nodes enter through
 * RegisterNode and leave at the end of an Update once they are killed or nested in a sequence.
 * Callbacks may start, kill or clear tweens during a pass, so the loops work on copies or recheck
 * the list.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

namespace {

constexpr std::mt19937::result_type ShakeSeed = 20240611;

struct ManagerState {
    std::vector<std::shared_ptr<Detail::TweenNode>> nodes; // in start order
    bool installed = false;
    bool updating = false;
    std::mt19937 random{ShakeSeed};
};

ManagerState& M() {
    static ManagerState state;
    return state;
}

// Runs on the first registration. The flag is never cleared, so the system and the reset hook are
// added only once.
void Install() {
    auto& m = M();
    if (m.installed) return;
    m.installed = true;
    World::AddSystem(FramePhase::Update, [] { TweenManager::Update(); });
    World::AddResetHook([] { TweenManager::Clear(); });
}

// Nested nodes are left to their sequence; advancing them here too would run their time twice.
bool Running(const Detail::TweenNode& node) {
    return !node.IsKilled() && !node.IsNested();
}

template <class Match> size_t KillWhere(Match match, bool complete) {
    auto snapshot = M().nodes; // killing runs callbacks, which may start or kill tweens
    size_t count = 0;
    for (auto& node : snapshot) {
        // Checked again for each node, since an earlier callback in this loop may have killed it.
        if (!Running(*node) || !match(*node)) continue;
        node->Kill(complete);
        ++count;
    }
    return count;
}

} // namespace

void Detail::RegisterNode(const std::shared_ptr<TweenNode>& node) {
    Install();
    M().nodes.push_back(node);
}

size_t TweenManager::ActiveCount() {
    // Killed nodes stay listed until the next Update removes them, so the list's size would count
    // too many.
    auto& nodes = M().nodes;
    return static_cast<size_t>(
        std::count_if(nodes.begin(), nodes.end(), [](auto& n) { return Running(*n); }));
}

size_t TweenManager::KillAll(bool complete) {
    return KillWhere([](const Detail::TweenNode&) { return true; }, complete);
}

size_t TweenManager::Kill(const GameObject* target, bool complete) {
    if (!target) return 0;
    return KillWhere(
        [&](const Detail::TweenNode& n) { return n.Target().IsAlive() && n.Target().Is(target); }, complete);
}

size_t TweenManager::Kill(const Component* target, bool complete) {
    if (!target) return 0;
    return KillWhere(
        [&](const Detail::TweenNode& n) { return n.Target().IsAlive() && n.Target().Is(target); }, complete);
}

void TweenManager::Update() {
    Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    auto& m = M();
    // A callback that calls Update returns here instead of advancing everything a second time.
    if (m.updating) return;
    m.updating = true;
    // Tweens started by callbacks during this pass wait for the next frame; a Clear from a
    // callback empties the list, which ends the pass.
    const size_t count = m.nodes.size();
    for (size_t i = 0; i < count && i < m.nodes.size(); ++i) {
        // This copy keeps the node alive if its own callback clears the list.
        std::shared_ptr<Detail::TweenNode> node = m.nodes[i];
        if (Running(*node)) node->Advance(scaledDelta, unscaledDelta);
    }
    // Removal waits until the loop is over, because erasing earlier would shift the indices and
    // skip nodes.
    std::erase_if(m.nodes, [](auto& n) { return !Running(*n); });
    m.updating = false;
}

void TweenManager::Clear() {
    auto& m = M();
    // The list is emptied before any node is silenced, so the loop walks a private copy.
    auto nodes = std::move(m.nodes);
    m.nodes.clear();
    for (auto& node : nodes)
        node->Silence();
    // Shakes after a reset draw the same numbers as after startup.
    m.random.seed(ShakeSeed);
}

std::mt19937& TweenManager::ShakeRandom() {
    return M().random;
}

} // namespace Engine
