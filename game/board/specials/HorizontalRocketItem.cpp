/*
 * Runs a rocket that sends one head left and one right along its row. CreateTemplate builds both
 * heads inactive, and OnCreated finds them again by name. OnExecuted queues the valid cells on
 * each side, frees the heads and starts Flight, which sets them moving and reports completion when
 * the flight time is over. Until then OnFrame compares each head with the front of its own queue
 * and destructs the item of a cell as the head gets there.
 */
#include "game/board/specials/HorizontalRocketItem.h"

#include "engine/core/GameObject.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Quillo {

namespace {

constexpr const char* LeftRocketName = "LeftRocket";
constexpr const char* RightRocketName = "RightRocket";

Engine::GameObject* Head(Engine::GameObject* root, const char* name, const char* spriteName) {
    auto* head = Engine::GameObject::Create(name, root);
    ItemTemplate::Sprite(head, "Sprite", spriteName);
    head->AddComponent<HorizontalRocketHead>();
    head->SetActive(false);
    return head;
}

// Gives null when the child or its component is absent, so users of the two heads test them first.
HorizontalRocketHead* FindHead(const Engine::GameObject& root, const char* name) {
    Engine::GameObject* head = ItemLook::FindChild(root, name);
    return head ? head->GetComponent<HorizontalRocketHead>() : nullptr;
}

void SetHeadOrder(HorizontalRocketHead* head, int32_t order) {
    if (head) ItemLook::SetOrder(ItemLook::FindSprite(head->GetGameObject(), "Sprite"), order);
}

} // namespace

Engine::GameObject* HorizontalRocketItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    BuildParts(root, "HorizontalRocket", false);
    Head(root, RightRocketName, "RocketHeadRight");
    Head(root, LeftRocketName, "RocketHeadLeft");
    root->AddComponent<HorizontalRocketItem>();
    return root;
}

void HorizontalRocketItem::OnCreated() {
    BoosterItem::OnCreated();
    _rightRocket = FindHead(GetGameObject(), RightRocketName);
    _leftRocket = FindHead(GetGameObject(), LeftRocketName);
}

void HorizontalRocketItem::OnClick() {
    // Raised before the check, so listeners hear of a click even when the rocket cannot execute.
    Click.Raise(this);
    if (CanExecuteOnClick()) Execute();
}

void HorizontalRocketItem::OnOrderChanged(int32_t order) {
    BoosterItem::OnOrderChanged(order);
    SetHeadOrder(_leftRocket.Get(), order);
    SetHeadOrder(_rightRocket.Get(), order);
}

BoosterItem::Outcome HorizontalRocketItem::OnExecuted() {
    PlaySfx(AudioType::Rocket);
    _coord = BoardCoord();
    _leftCoords.clear();
    _rightCoords.clear();
    if (Creator* creator = BoardCreator(); creator && _coord != Coord::Default) {
        const ModifiedGrid& grid = creator->Grid();
        // Walks outward so that each queue is nearest first, which HitNext relies on. In a row of
        // 7 columns a rocket at x 3 queues 2, 1, 0 and 4, 5, 6; invalid cells are skipped and do
        // not end the walk.
        for (int32_t x = _coord.x - 1; x >= 0; --x)
            if (grid.IsValid(Coord(x, _coord.y))) _leftCoords.emplace_back(x, _coord.y);
        for (int32_t x = _coord.x + 1; x < grid.Column(); ++x)
            if (grid.IsValid(Coord(x, _coord.y))) _rightCoords.emplace_back(x, _coord.y);
    }
    // Only the renderer goes; the item itself must stay to run Flight and OnFrame.
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) Engine::Destroy(sprite);
    for (HorizontalRocketHead* head : {_leftRocket.Get(), _rightRocket.Get()}) {
        if (!head) continue;
        head->GetGameObject().SetActive(true);
        // Detached from the item, so each head travels on its own.
        head->GetTransform().SetParent(nullptr, true);
    }
    // The routine's first step runs now and works out the flight time reported below.
    StartCoroutine(Flight());
    return {true, _duration};
}

Engine::Routine HorizontalRocketItem::Flight() {
    if (HorizontalRocketHead* head = _leftRocket.Get()) head->Move(_speed, -1);
    if (HorizontalRocketHead* head = _rightRocket.Get()) head->Move(_speed, 1);
    _duration = 0;
    if (Creator* creator = BoardCreator()) {
        const Engine::Bounds bounds = creator->Grid().GetBounds();
        const float x = GetTransform().Position().x;
        // Adding absolute values gives at least the distance to either edge wherever the rocket
        // stands. With bounds -4 to 4, x 1 and speed 10, both sides give (4 + 1) / 10 = 0.5 s,
        // enough for the longer way of 5 units.
        _duration = std::max((std::abs(bounds.Min().x) + std::abs(x)) / _speed,
                             (std::abs(bounds.Max().x) + std::abs(x)) / _speed);
    }
    for (HorizontalRocketHead* head : {_leftRocket.Get(), _rightRocket.Get()})
        if (head) head->Destruct(_duration + HeadLifetime);
    const float duration = _duration;
    co_yield Engine::Wait::Seconds(duration);
    OnCompleted(BoosterItemEventArgs{duration});
}

void HorizontalRocketItem::OnFrame() {
    BoosterItem::OnFrame();
    if (!IsExecuted() || IsCompleted() || _coord == Coord::Default) return;
    HitNext(_leftCoords, _leftRocket.Get(), -1);
    HitNext(_rightCoords, _rightRocket.Get(), 1);
}

// Takes at most one cell per call; factor is -1 for the left head and 1 for the right.
void HorizontalRocketItem::HitNext(std::deque<Coord>& coords, const HorizontalRocketHead* head,
                                   int32_t factor) {
    Creator* creator = BoardCreator();
    if (!head || !creator || coords.empty()) return;
    // Nearest first: when the head has not reached the front cell it has reached none behind it.
    const float headX = head->GetTransform().Position().x;
    const float half = creator->Grid().HorizontalUnit() / 2;
    const float cellX = creator->Grid().GetPosition(coords.front()).x;
    // A cell counts as reached half a unit before the head is at its centre: with unit 1 and a
    // cell at x 2, the left head hits it from 2.5 down and the right head from 1.5 up.
    const bool reached = factor < 0 ? cellX >= headX - half : cellX <= headX + half;
    if (!reached) return;
    const Coord cell = coords.front();
    // Removed before the hit, so a later frame cannot hit the same cell again. The item is looked
    // up only now, so the hit falls on what the cell holds at this moment, not at launch.
    coords.pop_front();
    DestructItem(creator->FindItem(cell.x, cell.y));
}

} // namespace Vesk::Quillo
