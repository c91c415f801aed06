/*
 * Builds two shapes from engine templates when a block is selected, and keeps references to them
 * and to the tiles. Select sorts the tiles by x, sizes the column's mesh and starts the shadow's
 * pulse; Update moves only the column; Unselect destroys both shapes. Select creates a shape only
 * when none is held, so Unselect has to come between two selections: otherwise the old column
 * keeps its width and the old shadow its place.
 */
#include "game/board/container/SelectionManager.h"

#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/LoopType.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vesk::Quillo {

namespace {

// The widest shadow sprite; a block of six tiles uses "Shadow4" too.
constexpr int MaxShadowWidth = 4;

// Leaves out tiles destroyed since Select and keeps the order, so front and back are still the
// leftmost and rightmost tiles.
std::vector<Item*> Live(const std::vector<Engine::Ref<Item>>& items) {
    std::vector<Item*> live;
    for (const auto& tile : items)
        if (Item* item = tile.Get()) live.push_back(item);
    return live;
}

} // namespace

// A template already registered under either name is kept. The column is built without a mesh and
// the shadow without a sprite, as both depend on the block's width and are filled in by Select.
void SelectionManager::EnsureTemplates() {
    if (!Engine::Templates::Has(std::string(SelectionTemplate)))
        Engine::Templates::Register(std::string(SelectionTemplate), [](Engine::GameObject* parent) {
            auto* column = Engine::GameObject::Create(std::string(SelectionTemplate), parent);
            column->AddComponent<Engine::MeshFilter>();
            auto* renderer = column->AddComponent<Engine::MeshRenderer>();
            renderer->SetSprite(Engine::Sprite::Load("Selection"));
            renderer->SetSharedMaterial(Engine::Material::Load("Selection"));
            renderer->SetColor(Engine::Color::White().WithAlpha(0.6f));
            renderer->SetSortingOrder(SelectionOrder);
            return column;
        });
    if (!Engine::Templates::Has(std::string(ShadowTemplate)))
        Engine::Templates::Register(std::string(ShadowTemplate), [](Engine::GameObject* parent) {
            auto* shadow = Engine::GameObject::Create(std::string(ShadowTemplate), parent);
            auto* renderer = shadow->AddComponent<Engine::SpriteRenderer>();
            renderer->SetSortingOrder(ShadowOrder);
            return shadow;
        });
}

SelectionManager::SelectionManager(const Grid<>& grid) : _grid(grid) {}

SelectionManager::~SelectionManager() {
    // The pulse loops without end, so it has to be stopped explicitly.
    _tweener.Kill();
}

// Relies on the x order set by Select: tiles at 1, 2 and 3 give (1 + 3) / 2 = 2. With no live tile
// the result is 0.
float SelectionManager::CentreX() const {
    std::vector<Item*> items = Live(_items);
    if (items.empty()) return 0;
    return (items.front()->GetTransform().Position().x + items.back()->GetTransform().Position().x) / 2;
}

void SelectionManager::Select(const std::vector<Item*>& items) {
    std::vector<Item*> sorted;
    for (Item* item : items)
        if (item) sorted.push_back(item);
    if (sorted.empty()) return;
    // Callers may pass the tiles in any order, while CentreX needs the outer ones at the ends.
    // Tiles with equal x keep the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](Item* a, Item* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    // Stored before CentreX is called, which reads _items and not the local list.
    _items.assign(sorted.begin(), sorted.end());
    EnsureTemplates();
    const float centre = CentreX();
    const int count = static_cast<int>(sorted.size());

    if (!_selectItem) {
        if (Engine::GameObject* column = Engine::Templates::Instantiate(std::string(SelectionTemplate))) {
            column->GetTransform().SetPosition({centre, 0, 0});
            const float w = _grid.HorizontalUnit() * static_cast<float>(count);
            // Lower edge of the lowest row and, below, upper edge of row 0. The column stands at y
            // 0, so these world heights serve directly as the mesh's local ones. Three tiles of
            // unit width give w = 3 and x from -1.5 to 1.5.
            const float b =
                _grid.GetPosition(Coord(_grid.Column() - 1, _grid.Row() - 1)).y - _grid.VerticalUnit() / 2;
            const float t = _grid.GetPosition(Coord(0, 0)).y + _grid.VerticalUnit() / 2;
            auto mesh = std::make_shared<Engine::Mesh>();
            mesh->Vertices = {{-w / 2, b, 0}, {w / 2, b, 0}, {-w / 2, t, 0}, {w / 2, t, 0}};
            // The vertices are bottom left, bottom right, top left, top right. Both triangles run
            // clockwise with x to the right and y up, matching normals along negative z; a new
            // vertex order needs new indices and UVs.
            mesh->Triangles = {0, 2, 1, 2, 3, 1};
            mesh->Normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
            mesh->UV = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            if (auto* filter = column->GetComponent<Engine::MeshFilter>()) filter->SetMesh(mesh);
            _selectItem = column;
        }
    }

    if (!_shadow) {
        if (Engine::GameObject* shadow = Engine::Templates::Instantiate(std::string(ShadowTemplate))) {
            const Engine::Vector3 first = sorted.front()->GetTransform().Position();
            // Set once and never moved by Update, so the shadow marks the place of the pick-up.
            shadow->GetTransform().SetPosition(count == 1 ? first : Engine::Vector3(centre, first.y, 0));
            if (auto* renderer = shadow->GetComponent<Engine::SpriteRenderer>()) {
                renderer->SetSprite(
                    Engine::Sprite::Load("Shadow" + std::to_string(std::min(count, MaxShadowWidth))));
                const Engine::Color colour = renderer->GetMaterial().GetColor();
                // -1 repeats without end and Yoyo runs each second pass backwards, so the alpha
                // swings between the material's own value and ShadowAlpha.
                _tweener = Engine::Tween::MaterialColor(renderer, colour.WithAlpha(ShadowAlpha), ShadowPulse)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
            }
            _shadow = shadow;
        }
    }
}

void SelectionManager::Update() {
    if (Engine::GameObject* column = _selectItem.Get()) column->GetTransform().SetPosition({CentreX(), 0, 0});
}

void SelectionManager::Unselect() {
    if (Engine::GameObject* column = _selectItem.Get()) Engine::DestroyImmediate(column);
    if (Engine::GameObject* shadow = _shadow.Get()) Engine::DestroyImmediate(shadow);
    _tweener.Kill();
    // The cleared references are what let the next Select build new shapes.
    _selectItem.Reset();
    _shadow.Reset();
    _items.clear();
}

} // namespace Vesk::Quillo
