/*
 * Runs the rocket in stages. CreateTemplate builds an object with two hidden heads, which
 * OnCreated later finds again by name. OnExecuted queues the tiles above and below, releases the
 * heads and starts Flight, which sets them moving, works out the flight time and reports
 * completion after it. Meanwhile OnFrame compares the head positions with the queues and destroys
 * the tiles reached. The queues, _coord and _duration carry the state between these stages.
 */
#include "game/board/specials/VerticalRocketItem.h"

#include "engine/core/GameObject.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Quillo {

namespace {

// Heads are built and looked up under the same names; a mismatch would leave the head references
// null.
constexpr const char* UpRocketName = "UpRocket";
constexpr const char* DownRocketName = "DownRocket";

// The head starts inactive, so it stays out of sight until OnExecuted activates it.
Engine::GameObject* Head(Engine::GameObject* root, const char* name, const char* spriteName) {
    auto* head = Engine::GameObject::Create(name, root);
    ItemTemplate::Sprite(head, "Sprite", spriteName);
    head->AddComponent<VerticalRocketHead>();
    head->SetActive(false);
    return head;
}

VerticalRocketHead* FindHead(const Engine::GameObject& root, const char* name) {
    Engine::GameObject* head = ItemLook::FindChild(root, name);
    return head ? head->GetComponent<VerticalRocketHead>() : nullptr;
}

void SetHeadOrder(VerticalRocketHead* head, int32_t order) {
    if (head) ItemLook::SetOrder(ItemLook::FindSprite(head->GetGameObject(), "Sprite"), order);
}

} // namespace

Engine::GameObject* VerticalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "VerticalRocket", false);
    Head(root, UpRocketName, "RocketHeadUp");
    Head(root, DownRocketName, "RocketHeadDown");
    root->AddComponent<VerticalRocketItem>();
    return root;
}

void VerticalRocketItem::OnCreated() {
    BoosterItem::OnCreated();
    _upRocket = FindHead(GetGameObject(), UpRocketName);
    _downRocket = FindHead(GetGameObject(), DownRocketName);
}

void VerticalRocketItem::OnClick() {
    Click.Raise(this);
    if (CanExecuteOnClick()) Execute();
}

void VerticalRocketItem::OnOrderChanged(int32_t order) {
    BoosterItem::OnOrderChanged(order);
    SetHeadOrder(_upRocket.Get(), order);
    SetHeadOrder(_downRocket.Get(), order);
}

BoosterItem::Outcome VerticalRocketItem::OnExecuted() {
    PlaySfx(AudioType::Rocket);
    _coord = BoardCoord();
    _upCoords.clear();
    _downCoords.clear();
    // Without a creator or a board position both queues stay empty, and the heads fly without
    // hitting anything.
    if (Creator* creator = BoardCreator(); creator && _coord != Coord::Default) {
        const ModifiedGrid& grid = creator->Grid();
        auto queue = [&](std::deque<Coord>& coords, int32_t y) {
            const Coord cell(_coord.x, y);
            if (grid.IsValid(cell) && creator->FindItem(cell.x, cell.y)) coords.push_back(cell);
        };
        // Rows count from the top: the cells above have smaller row numbers.
        for (int32_t y = _coord.y - 1; y >= 0; --y)
            queue(_upCoords, y);
        for (int32_t y = _coord.y + 1; y < grid.Row(); ++y)
            queue(_downCoords, y);
    }
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) Engine::Destroy(sprite);
    for (VerticalRocketHead* head : {_upRocket.Get(), _downRocket.Get()}) {
        if (!head) continue;
        head->GetGameObject().SetActive(true);
        // Detached from the rocket, a head can outlive the rocket's object by HeadLifetime.
        head->GetTransform().SetParent(nullptr, true);
    }
    // The routine's first step runs now and works out the flight time reported below.
    StartCoroutine(Flight());
    return {IsExecuted(), _duration};
}

Engine::Routine VerticalRocketItem::Flight() {
    if (VerticalRocketHead* head = _upRocket.Get()) head->Move(_speed, 1);
    if (VerticalRocketHead* head = _downRocket.Get()) head->Move(_speed, -1);
    _duration = 0;
    if (Creator* creator = BoardCreator()) {
        const Engine::Bounds bounds = creator->Grid().GetBounds();
        const float y = GetTransform().Position().y;
        // The sum of the absolute values is never less than the true distance from the rocket to
        // the edge, so the time is long enough. With edges at -4 and 6, the rocket at y = 1 and
        // speed 15, it is max(5, 7) / 15, about 0.47 s.
        _duration = std::max((std::abs(bounds.Min().y) + std::abs(y)) / _speed,
                             (std::abs(bounds.Max().y) + std::abs(y)) / _speed);
    }
    for (VerticalRocketHead* head : {_upRocket.Get(), _downRocket.Get()})
        if (head) head->Destruct(_duration + HeadLifetime);
    const float duration = _duration;
    co_yield Engine::Wait::Seconds(duration);
    OnCompleted(BoosterItemEventArgs{duration});
}

// Hits are made only between going off and completion; after that the heads fly on without
// clearing tiles.
void VerticalRocketItem::OnFrame() {
    BoosterItem::OnFrame();
    if (!IsExecuted() || IsCompleted() || _coord == Coord::Default) return;
    HitNext(_upCoords, _upRocket.Get(), 1);
    HitNext(_downCoords, _downRocket.Get(), -1);
}

void VerticalRocketItem::HitNext(std::deque<Coord>& coords, const VerticalRocketHead* head, int32_t factor) {
    Creator* creator = BoardCreator();
    if (!head || !creator) return;
    const float headY = head->GetTransform().Position().y;
    const float half = creator->Grid().VerticalUnit() / 2;
    for (auto it = coords.begin(); it != coords.end(); ++it) {
        Item* tile = creator->FindItem(it->x, it->y);
        // A tile taken by another effect meanwhile leaves its cell queued but is not waited for.
        if (!tile) continue;
        const float cellY = creator->Grid().GetPosition(*it).y;
        // A cell counts as reached from half a cell ahead: with the upper head at 3 and a unit of
        // 1, cells up to y = 3.5 qualify.
        const bool reached = factor > 0 ? cellY <= headY + half : cellY >= headY - half;
        if (!reached) continue;
        // The cell is dequeued before the hit, so a tile that appears there later is not hit by
        // this head. The erase invalidates the iterator, so the loop must not go on after it.
        coords.erase(it);
        DestructItem(tile);
        return;
    }
}

} // namespace Vesk::Quillo
