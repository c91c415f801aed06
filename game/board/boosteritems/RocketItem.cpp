#include "game/board/boosteritems/RocketItem.h"

#include "engine/core/GameObject.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Quillo {

Engine::GameObject* RocketItem::AddHead(Engine::GameObject* root, const HeadPart& part) {
    auto* head = Engine::GameObject::Create(std::string(part.Name), root);
    ItemTemplate::Sprite(head, "Sprite", std::string(part.Sprite));
    // Inactive until the rocket goes off; the head's component wakes then.
    head->SetActive(false);
    return head;
}

void RocketItem::OnCreated() {
    BoosterItem::OnCreated();
    for (size_t i = 0; i < _heads.size(); ++i) {
        Engine::GameObject* head = ItemLook::FindChild(GetGameObject(), std::string(_line.Heads[i].Name));
        _heads[i] = head ? head->GetComponent<RocketHead>() : nullptr;
    }
}

void RocketItem::OnClick() {
    Click.Raise(this);
    if (CanExecuteOnClick()) Execute();
}

void RocketItem::OnOrderChanged(int32_t order) {
    BoosterItem::OnOrderChanged(order);
    for (const auto& head : _heads)
        if (RocketHead* h = head.Get())
            ItemLook::SetOrder(ItemLook::FindSprite(h->GetGameObject(), "Sprite"), order);
}

float RocketItem::AlongAxis(Engine::Vector3 position) const {
    return _line.Axis == RocketHead::Axis::X ? position.x : position.y;
}

void RocketItem::Queue() {
    for (auto& coords : _coords)
        coords.clear();
    Creator* creator = BoardCreator();
    if (!creator || _coord == Coord::Default) return;
    const ModifiedGrid& grid = creator->Grid();
    const bool horizontal = _line.Axis == RocketHead::Axis::X;
    const int32_t from = horizontal ? _coord.x : _coord.y;
    const int32_t size = horizontal ? grid.Column() : grid.Row();
    auto queue = [&](std::deque<Coord>& coords, int32_t at) {
        const Coord cell = horizontal ? Coord(at, _coord.y) : Coord(_coord.x, at);
        if (!grid.IsValid(cell)) return;
        if (_line.OnlyTiles && !creator->FindItem(cell.x, cell.y)) return;
        coords.push_back(cell);
    };
    // Nearest first on both sides. Rows count from the top: the cells above have smaller numbers.
    for (int32_t at = from - 1; at >= 0; --at)
        queue(_coords[0], at);
    for (int32_t at = from + 1; at < size; ++at)
        queue(_coords[1], at);
}

BoosterItem::Outcome RocketItem::OnExecuted() {
    PlaySfx(AudioType::Rocket);
    _coord = BoardCoord();
    Queue();
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) Engine::Destroy(sprite);
    for (const auto& head : _heads) {
        RocketHead* h = head.Get();
        if (!h) continue;
        h->GetGameObject().SetActive(true);
        h->GetTransform().SetParent(nullptr, true);
    }
    // The routine's first step runs now and works out the flight time reported below.
    StartCoroutine(Flight());
    return {true, _duration};
}

Engine::Routine RocketItem::Flight() {
    for (size_t i = 0; i < _heads.size(); ++i)
        if (RocketHead* head = _heads[i].Get()) head->Move(_speed, _line.Heads[i].Factor);
    _duration = 0;
    if (Creator* creator = BoardCreator()) {
        const Engine::Bounds bounds = creator->Grid().GetBounds();
        const float self = std::abs(AlongAxis(GetTransform().Position()));
        const float low = std::abs(AlongAxis(bounds.Min()));
        const float high = std::abs(AlongAxis(bounds.Max()));
        _duration = std::max((low + self) / _speed, (high + self) / _speed);
    }
    for (const auto& head : _heads)
        if (RocketHead* h = head.Get()) h->Destruct(_duration + HeadLifetime);
    const float duration = _duration;
    co_yield Engine::Wait::Seconds(duration);
    // Both heads have left the board by now, though the last frame may have moved them after
    // this rocket looked: the cells they crossed in it take their hits before the rocket is done.
    if (_coord != Coord::Default)
        for (size_t i = 0; i < _heads.size(); ++i)
            HitReached(i, true);
    OnCompleted(BoosterItemEventArgs{duration});
}

void RocketItem::OnFrame() {
    BoosterItem::OnFrame();
    if (!IsExecuted() || IsCompleted() || _coord == Coord::Default) return;
    for (size_t i = 0; i < _heads.size(); ++i)
        HitReached(i, false);
}

void RocketItem::HitReached(size_t index, bool passedAll) {
    Creator* creator = BoardCreator();
    const RocketHead* head = _heads[index].Get();
    if (!creator || !head) return;
    std::deque<Coord>& coords = _coords[index];
    const int32_t factor = _line.Heads[index].Factor;
    const ModifiedGrid& grid = creator->Grid();
    const float half = (_line.Axis == RocketHead::Axis::X ? grid.HorizontalUnit() : grid.VerticalUnit()) / 2;
    const float headAt = AlongAxis(head->GetTransform().Position());
    auto reached = [&](Coord cell) {
        if (passedAll) return true;
        const float cellAt = AlongAxis(grid.GetPosition(cell));
        return factor < 0 ? cellAt >= headAt - half : cellAt <= headAt + half;
    };
    // Nearest first, so the hits come in the order of a smooth flight: the first cell that counts
    // decides, since a head that has not reached it has reached none behind it. A hit may set off
    // other effects that change the board, so the queue is looked at afresh after each.
    while (true) {
        auto next = coords.end();
        for (auto it = coords.begin(); it != coords.end(); ++it) {
            // A cell emptied meanwhile stays queued but is not waited for, where only tiles queue.
            if (_line.OnlyTiles && !creator->FindItem(it->x, it->y)) continue;
            if (reached(*it)) next = it;
            break;
        }
        if (next == coords.end()) return;
        const Coord cell = *next;
        coords.erase(next);
        DestructItem(creator->FindItem(cell.x, cell.y));
    }
}

} // namespace Vesk::Quillo
