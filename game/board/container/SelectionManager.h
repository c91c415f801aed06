#pragma once
// Draws the selection while a block is held: a column as wide as the block and as tall as the
// board that follows it ("Selection"), and a pulsing shadow left where the block was picked up
// ("Shadow", its sprite "Shadow1" to "Shadow4" by the block's width). Both sit under the tiles.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "framework/Grid.h"
#include "game/board/items/Item.h"

#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class SelectionManager {
public:
    static constexpr std::string_view SelectionTemplate = "Selection";
    static constexpr std::string_view ShadowTemplate = "Shadow";
    static constexpr int SelectionOrder = 1; // below every tile of the board and the preview rows
    static constexpr int ShadowOrder = 2;
    static constexpr float ShadowAlpha = 0.1f;
    static constexpr float ShadowPulse = 0.3f;

    // grid: the board's geometry, copied.
    explicit SelectionManager(const Grid<>& grid);
    ~SelectionManager();
    SelectionManager(const SelectionManager&) = delete;
    SelectionManager& operator=(const SelectionManager&) = delete;

    // Shows the column and the shadow for the tiles; nothing for no tiles.
    void Select(const std::vector<Item*>& items);
    // Re-centres the column on the tiles.
    void Update();
    // Removes the column and the shadow.
    void Unselect();

    Engine::GameObject* Column() const { return _selectItem.Get(); }
    Engine::GameObject* Shadow() const { return _shadow.Get(); }

    // The two templates, registered with the engine unless they are already.
    static void EnsureTemplates();

private:
    float CentreX() const;

    Grid<> _grid;
    std::vector<Engine::Ref<Item>> _items;
    Engine::Ref<Engine::GameObject> _selectItem;
    Engine::Ref<Engine::GameObject> _shadow;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
