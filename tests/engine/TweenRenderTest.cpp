/*
 * Runs colour tweens on sprite renderers and materials in a simulated world and looks at the
 * colour that results. A tween given a renderer changes that renderer's own material, while a
 * tween given a material shows on every renderer sharing it. The last tests take the material or
 * the renderer away mid-tween, and the tween must cope without its target.
 */
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RenderTweens : public Testing::WorldFixture {
protected:
    SpriteRenderer* renderer = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        renderer = GameObject::Create("glow")->AddComponent<SpriteRenderer>();
    }
};

TEST_F(RenderTweens, SpriteColourFadesToItsEnd) {
    const Color faded = Color(1, 0.5f, 0.25f, 0.2f);
    Tween::SpriteColor(renderer, faded, 0.6f).SetEase(Ease::Linear);
    RunSeconds(0.3f);
    // Alpha goes from 1 to 0.2, so halfway it is 1 - 0.8 / 2 = 0.6.
    EXPECT_NEAR(renderer->GetColor().a, 0.6f, 1e-4);
    RunSeconds(0.3f);
    EXPECT_EQ(renderer->GetColor(), faded);
}

TEST_F(RenderTweens, TheRenderersOwnMaterialChangesAndTheSharedOneStays) {
    auto shared = Material::Create("Tile", Color::White());
    renderer->SetSharedMaterial(shared);
    // The neighbour uses the same material and would turn red too if the tween wrote to the shared
    // one.
    SpriteRenderer* neighbour = GameObject::Create("neighbour")->AddComponent<SpriteRenderer>();
    neighbour->SetSharedMaterial(shared);
    Tween::MaterialColor(renderer, Color(1, 0, 0, 1), 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(renderer->GetMaterial().GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(neighbour->DrawnColor(), Color::White());
}

TEST_F(RenderTweens, ASharedMaterialRecoloursEveryRendererUsingIt) {
    auto shared = Material::Create("Shadow", Color(0, 0, 0, 1));
    renderer->SetSharedMaterial(shared);
    auto breathe = Tween::MaterialColor(shared, Color(0, 0, 0, 0.1f), 0.3f).SetLoops(-1, LoopType::Yoyo);
    RunSeconds(0.3f);
    EXPECT_EQ(renderer->DrawnColor().a, 0.1f);
    // The renderer holds the material as well, so it has to let go before the reset below can
    // release the last reference.
    renderer->SetSharedMaterial(nullptr);
    shared.reset(); // nobody holds the material any more: the tween steps on nothing
    RunSeconds(0.5f);
    EXPECT_TRUE(breathe.IsActive());
    breathe.Kill();
}

TEST_F(RenderTweens, AColourTweenGoesWithItsRenderer) {
    int calls = 0;
    auto fade = Tween::SpriteColor(renderer, Color::Clear(), 1).OnComplete([&] { ++calls; });
    auto flash = Sequence::Create()
                     .Append(Tween::MaterialColor(renderer, Color::White(), 0.5f))
                     .SetLoops(-1, LoopType::Yoyo);
    RunSeconds(0.25f);
    // Fetched beforehand, because renderer must not be used once it is destroyed. Only the
    // component goes; its object has to survive.
    GameObject* object = &renderer->GetGameObject();
    DestroyImmediate(renderer);
    RunSeconds(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(flash.IsActive()); // the sequence has no target of its own: it goes on empty
    flash.Kill();
    EXPECT_FALSE(object->IsDestroyed());
}

} // namespace
