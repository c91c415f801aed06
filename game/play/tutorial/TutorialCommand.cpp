/*
 * Stages one scripted drag on the board: a hand that loops from one cell to another, a glow on the
 * target cell, and a set of tiles switched off. Initialize takes the cells from the subclass,
 * builds both objects from templates registered on first use, and keeps them together with the
 * running sequence so that Destroy can take them down. Destroy leaves the tiles as they are;
 * SetInteractableTutorialItems switches them back on, and Initialize calls it before disabling its
 * own cells.
 */
#include "game/play/tutorial/TutorialCommand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/play/GameMode.h"

#include <string>

namespace Vesk::Quillo {

namespace {

// Above the tiles and a dragged block (20 - row, lifted by 50 while dragged).
constexpr int GlowOrder = 60;
constexpr int HandOrder = 200;
// The hand's fingertip is near the top of its picture: the picture hangs below the point it marks.
constexpr float FingertipDrop = 0.38f;

// A template of one sprite on a child of the root, so the root stands where the sprite points.
void EnsureTemplate(std::string_view name, int order, Engine::Vector3 offset) {
    // The name is both the template's key and the sprite to load. The lambda captures this copy
    // because it runs later, when the view passed in may be gone.
    const std::string key(name);
    if (Engine::Templates::Has(key)) return;
    Engine::Templates::Register(key, [key, order, offset](Engine::GameObject* parent) {
        Engine::GameObject* root = Engine::GameObject::Create(key);
        if (parent) root->SetParent(parent, false);
        Engine::GameObject* look = Engine::GameObject::Create("Sprite");
        look->SetParent(root, false);
        // With the offset on the child, moving or scaling the root keeps the fingertip on the
        // marked point: at PressedScale the picture hangs 0.38 * 0.6 = 0.228 below it.
        look->GetTransform().SetLocalPosition(offset);
        auto* renderer = look->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprite::Load(key));
        renderer->SetSortingOrder(order);
        return root;
    });
}

Engine::Vector3 At(const ModifiedGrid& grid, Coord cell) {
    const Engine::Vector2 p = grid.GetPosition(cell);
    return {p.x, p.y, 0};
}

} // namespace

// A virtual call from a destructor stops at this class, so a subclass's own Destroy would not run
// here.
TutorialCommand::~TutorialCommand() {
    Destroy();
}

GameMode* TutorialCommand::Mode() const {
    return _gameMode;
}

Engine::Routine TutorialCommand::Initialize() {
    GameMode* mode = Mode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (creator) {
        EnsureTemplate(HandGestureTemplate, HandOrder, Engine::Vector3(0, -FingertipDrop, 0));
        EnsureTemplate(TileGlowTemplate, GlowOrder, Engine::Vector3(0, 0, 0));
        const ModifiedGrid& grid = creator->Grid();
        // Rows count from 0, so row Row() lies one past the last. Averaging its first and last
        // cells gives the middle even between columns: 0 and 5 meet at 2.5.
        const Engine::Vector3 first = At(grid, Coord(0, grid.Row()));
        const Engine::Vector3 last = At(grid, Coord(grid.Column() - 1, grid.Row()));
        _center = (first + last) * 0.5f;
        const Engine::Vector3 from = At(grid, FromCell());
        const Engine::Vector3 to = At(grid, ToCell());

        Engine::GameObject* hand = Engine::Templates::Instantiate(std::string(HandGestureTemplate));
        Engine::GameObject* glow = Engine::Templates::Instantiate(std::string(TileGlowTemplate));
        if (hand) {
            hand->GetTransform().SetPosition(_center);
            // The hand starts at the centre with scale 0, just as the sequence ends, so a repeat
            // begins without a jump. One round takes four scalings of 0.2 s, three moves of 0.4 s
            // and a 1 s pause: 3 s.
            hand->GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
            _handGesture = Engine::Ref<Engine::GameObject>(hand);
            _sequence =
                Engine::Sequence::Create()
                    .Append(Engine::Tween::Scale(hand, 1.f, GrowSeconds).SetEase(Engine::Ease::OutBack))
                    .Append(Engine::Tween::Move(hand, from, MoveSeconds))
                    .Append(Engine::Tween::Scale(hand, PressedScale, GrowSeconds))
                    .Append(Engine::Tween::Move(hand, to, MoveSeconds))
                    .Append(Engine::Tween::Scale(hand, 1.f, GrowSeconds))
                    .Append(Engine::Tween::Move(hand, _center, MoveSeconds))
                    .Append(Engine::Tween::Scale(hand, 0.f, GrowSeconds))
                    .AppendInterval(PauseSeconds)
                    .SetLoops(-1)
                    .SetTarget(hand);
        }
        if (glow) {
            glow->GetTransform().SetPosition(to);
            glow->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
            _tileGlow = Engine::Ref<Engine::GameObject>(glow);
        }
    }
    // Everything goes on first, then the listed cells go off. The second command relies on this:
    // it does not list (0, 4), which the first had disabled.
    SetInteractableTutorialItems(true);
    if (creator)
        for (Coord cell : DisabledCoords())
            if (Item* item = creator->Grid().IsValid(cell) ? creator->FindItem(cell.x, cell.y) : nullptr)
                item->Interactable = false;
    co_yield nullptr;
}

Engine::Routine TutorialCommand::Execute() {
    co_yield nullptr;
}

// Also reached from the mode's drop handling, its Execute, its End and the destructor, so one
// command is often destroyed repeatedly. The sequence dies first because its tweens drive the
// hand.
void TutorialCommand::Destroy() {
    _sequence.Kill();
    _sequence = Engine::Sequence();
    if (Engine::GameObject* hand = _handGesture.Get()) Engine::Destroy(hand);
    if (Engine::GameObject* glow = _tileGlow.Get()) Engine::Destroy(glow);
    _handGesture.Reset();
    _tileGlow.Reset();
}

void TutorialCommand::SetInteractableTutorialItems(bool enabled) {
    GameMode* mode = Mode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return;
    for (Item* item : creator->GetItems())
        item->Interactable = enabled;
}

} // namespace Vesk::Quillo
