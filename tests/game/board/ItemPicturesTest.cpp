// The pictures and frames tiles draw: the same sprites as the engine loads (pictures from the
// current set), kept, and never one of a set that is no longer current or that the engine dropped.
#include "game/board/items/ItemPictures.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/items/ItemTemplate.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BoardTesting;

// Compares the sprites handed out by ItemPictures and ItemTemplate with those the engine loads for
// the same file or name. Loaded builds the path from folder, set and index and asks the engine
// directly. The comparisons are between pointers, so a second copy of the same image would fail
// them. The tests go through repeated reads, a change of set and a reset of the world.
class ItemPicturesTest : public BoardFixture {
protected:
    static std::shared_ptr<Engine::Sprite> Loaded(const std::string& set, int32_t index) {
        return Engine::Sprite::LoadAsset(Engine::Format("{0}/{1}/{2}.png", ItemPictures::Folder, set, index));
    }
};

TEST_F(ItemPicturesTest, AnIndexGivesTheCurrentSetsPictureEveryTime) {
    const std::string set = ItemPictures::CurrentSetName();
    ASSERT_FALSE(set.empty());
    const auto first = ItemPictures::Picture(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Loaded(set, 3));
    EXPECT_EQ(ItemPictures::Picture(3), first);
    EXPECT_NE(ItemPictures::Picture(4), first);
    // Valid indexes run from 0 to Count() - 1. The first index past either end gives null and does
    // not throw.
    EXPECT_EQ(ItemPictures::Picture(ItemPictures::Count()), nullptr);
    EXPECT_EQ(ItemPictures::Picture(-1), nullptr);
}

TEST_F(ItemPicturesTest, SwitchingTheSetSwitchesThePictures) {
    const std::string first = ItemPictures::CurrentSetName();
    const auto before = ItemPictures::Picture(3);
    ASSERT_TRUE(ItemPictures::SetCurrentSet("Landmarks"));
    // If the starting set were Landmarks already, the change would prove nothing.
    ASSERT_NE(first, "Landmarks");
    const auto switched = ItemPictures::Picture(3);
    EXPECT_NE(switched, before);
    EXPECT_EQ(switched, Loaded("Landmarks", 3));
    // A name that is no set leaves the current set and its pictures.
    EXPECT_FALSE(ItemPictures::SetCurrentSet("NoSuchSet"));
    EXPECT_EQ(ItemPictures::Picture(3), switched);
    ASSERT_TRUE(ItemPictures::SetCurrentSet(first));
    // Going back has to give the very sprite seen at first, not a newly loaded one.
    EXPECT_EQ(ItemPictures::Picture(3), before);
}

TEST_F(ItemPicturesTest, PicturesAreLoadedAgainOnceTheEngineDropsItsSprites) {
    const std::string set = ItemPictures::CurrentSetName();
    const auto before = ItemPictures::Picture(3);
    ASSERT_NE(before, nullptr);
    // The reset makes the engine drop its sprites, but "before" still owns the old one. Its
    // address cannot be used again, so a different pointer really means a new load. The chosen set
    // outlives the reset.
    Engine::World::Reset();
    const auto after = ItemPictures::Picture(3);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Loaded(set, 3));
}

TEST_F(ItemPicturesTest, TemplateFramesAreTheEnginesSpritesAlsoAfterItDropsThem) {
    // Builds a new root at each call, so equal sprites from two calls show that the frame is
    // shared and does not belong to one object.
    auto frameOf = [] {
        auto* root = Engine::GameObject::Create("Root");
        return ItemTemplate::Sprite(root, "Frame", "SingleBlock")->GetSprite();
    };
    const auto before = frameOf();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before, Engine::Sprite::Load("SingleBlock"));
    EXPECT_EQ(frameOf(), before);
    Engine::World::Reset();
    const auto after = frameOf();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Engine::Sprite::Load("SingleBlock"));
}

} // namespace
