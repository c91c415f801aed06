// The collider of a dying tile: removed at the end of the frame (switched off at once) or right
// away, as each kind asks; an object without one is left alone.
#include "game/board/items/TileEffects.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Vesk::Quillo::TileEffects;
using Removal = TileEffects::ColliderRemoval;

class TileEffectsTest : public Testing::WorldFixture {};

TEST_F(TileEffectsTest, AtTheEndOfTheFrameTheColliderIsSwitchedOffAtOnceAndGoesWithTheFrame) {
    auto* tile = Engine::GameObject::Create("Tile");
    auto* collider = tile->AddComponent<Engine::BoxCollider2D>();
    TileEffects::RemoveCollider(*tile, Removal::EndOfFrame);
    EXPECT_FALSE(collider->Enabled()) << "a dying tile takes no more presses";
    RunFrames(1);
    EXPECT_EQ(tile->GetComponent<Engine::BoxCollider2D>(), nullptr);
}

TEST_F(TileEffectsTest, NowTheColliderIsGoneWithinTheCall) {
    auto* tile = Engine::GameObject::Create("Tile");
    tile->AddComponent<Engine::BoxCollider2D>();
    TileEffects::RemoveCollider(*tile, Removal::Now);
    EXPECT_EQ(tile->GetComponent<Engine::BoxCollider2D>(), nullptr);
}

TEST_F(TileEffectsTest, AnObjectWithoutAColliderIsLeftAlone) {
    auto* tile = Engine::GameObject::Create("Tile");
    TileEffects::RemoveCollider(*tile, Removal::Now);
    TileEffects::RemoveCollider(*tile, Removal::EndOfFrame);
    RunFrames(1);
    EXPECT_FALSE(tile->IsDestroyed());
}

} // namespace
