#pragma once
// Boards of authored blocks for the tests of the block and obstacle kinds: blocks are placed by
// kind in a row from a column on, every tile is bound to a stand-in game mode, and the cells are
// read back by column. The particle effects the kinds create are registered under their names,
// so that a test can tell which effects played.
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTemplates.h"
#include "game/board/records/BlockData.h"
#include "game/board/records/BlockType.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/SpriteItemData.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/FakeGameMode.h"

#include <map>
#include <string>
#include <vector>

namespace BoardTesting {

class BlockBoardFixture : public BoardFixture {
protected:
    struct Placed {
        BlockType Type;
        int32_t X;
        int32_t Y;
        int32_t Picture = 0; // the picture of the block's picture cells
    };

    void SetUp() override {
        BoardFixture::SetUp();
        for (const char* name : {"SlidingDestruct", "WideDestruct", "FreezeDestruct", "StoneDestruct",
                                 "WoodDestruct", "JellyDestruct"})
            Engine::ParticleTemplates::Register(name, {});
    }

    void TearDown() override {
        Engine::ParticleTemplates::Clear();
        BoardFixture::TearDown();
    }

    static BlockData Block(const Placed& placed) {
        BlockData block = BlockData::Create(placed.Type);
        for (size_t i = 0; i < block.size(); ++i) {
            block[i]->Position = Coord(placed.X + static_cast<int32_t>(i), placed.Y);
            if (auto* picture = dynamic_cast<SpriteItemData*>(block[i].get()))
                picture->Asset = ItemAsset(placed.Picture);
        }
        return block;
    }

    // A board of the mask with the blocks saved on it, its tiles bound to the game mode and shown.
    Creator* Build(const std::vector<std::string>& mask, const std::vector<Placed>& blocks,
                   const std::vector<Creator::NextRow>& next = {}) {
        Creator* creator = MakeCreator(FramedGrid(mask, 1));
        std::vector<Creator::SavedRow> rows(mask.size());
        for (const Placed& placed : blocks)
            rows[static_cast<size_t>(placed.Y)].push_back(Block(placed));
        creator->Datas = rows;
        creator->NextDatas = next;
        creator->Initialize(0);
        Mode = Engine::GameObject::Create("GameMode")->AddComponent<FakeGameMode>();
        Mode->Board = creator;
        Mode->BindAll();
        for (Item* item : creator->GetAllItems())
            item->Show();
        RunSeconds(0.5f);
        return creator;
    }

    template <class T = Item> T* At(const Creator& creator, int32_t x, int32_t y) {
        return dynamic_cast<T*>(creator.FindItem(x, y));
    }

    static int32_t HealthOf(Item* item) {
        auto* damageable = dynamic_cast<IDamageable*>(item);
        return damageable ? damageable->Health() : -1;
    }

    // How many of each named effect stand in the scene.
    static std::map<std::string, int> Effects() {
        std::map<std::string, int> effects;
        for (Engine::ParticleSystem* system : Engine::World::FindObjectsOfType<Engine::ParticleSystem>())
            ++effects[system->GetGameObject().Name()];
        return effects;
    }

    FakeGameMode* Mode = nullptr;
};

} // namespace BoardTesting
