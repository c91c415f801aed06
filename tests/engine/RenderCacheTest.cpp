// The drawing caches of the software renderer: the kept static layer of the world, the scaled
// copies of textures and the frame left as it is when nothing changed. Whatever changes in a
// scene, the next frame must be the very frame drawn with every cache off. A board-like scene
// (backdrop, checkerboard, tinted and translucent tiles, a HUD canvas) is drawn until the caches
// hold it, changed, drawn once more, and compared pixel for pixel with an uncached draw.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Engine;

struct Scene {
    SpriteRenderer* Backdrop = nullptr;
    std::vector<SpriteRenderer*> Cells;
    std::vector<SpriteRenderer*> Tiles;
    std::shared_ptr<Material> TileMaterial;
    Text* Label = nullptr;
    Image* Panel = nullptr;
};

class RenderCacheTest : public Testing::HeadlessFixture {
protected:
    void TearDown() override {
        WorldRenderer::SetCachesEnabled(true);
        HeadlessFixture::TearDown();
    }

    // A framed board in miniature, as the play screen draws it: 48 pixels a cell.
    Scene Build() {
        Scene s;
        MainCamera().SetOrthographicSize(10);
        MainCamera().SetBackgroundColor(Color::FromBytes(40, 62, 104));
        auto* back = GameObject::Create("Backdrop");
        s.Backdrop = back->AddComponent<SpriteRenderer>(Sprite::Load("Background"));
        s.Backdrop->SetDrawMode(SpriteDrawMode::Sliced);
        s.Backdrop->SetSize({11.25f, 20});
        s.Backdrop->SetSortingOrder(-1000);
        s.TileMaterial = Material::Create("Tiles", Color::FromBytes(168, 207, 235));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 5; ++x) {
                // Off whole pixels on purpose: the copies must land where a scaled draw would.
                Vector3 at{-2.3f + x * 1.003f, -2.6f + y * 1.01f, 0};
                auto* cell = GameObject::Create("Cell");
                cell->GetTransform().SetPosition(at);
                auto* c = cell->AddComponent<SpriteRenderer>(Sprite::Load("Cell"));
                c->SetColor(Color::White().WithAlpha((x + y) % 2 ? 0.4f : 0.2f));
                c->SetSortingOrder(-100);
                s.Cells.push_back(c);
                if (y == 5) continue;
                auto* tile = GameObject::Create("Tile");
                tile->GetTransform().SetPosition(at);
                const char* parts[] = {"SingleBlockBackground", "SingleBlock", "SingleBlockShiny"};
                for (int p = 0; p < 3; ++p) {
                    auto* part = GameObject::Create(parts[p], tile);
                    auto* r = part->AddComponent<SpriteRenderer>(Sprite::Load(parts[p]));
                    r->SetSortingOrder(20 - y);
                    if (p == 0) r->SetSharedMaterial(s.TileMaterial);
                    if (y == 4) r->SetColor(Color::White().WithAlpha(0.5f)); // a dimmed preview row
                    s.Tiles.push_back(r);
                }
            }
        Canvas* canvas = UiFactory::CreateCanvas("HUD", 10);
        s.Panel = UiFactory::CreatePanel(&canvas->GetGameObject(), "TopBar", {900, 200});
        s.Panel->GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
        s.Panel->GetRectTransform().SetAnchoredPosition({0, -130});
        s.Label = UiFactory::CreateText(&s.Panel->GetGameObject(), "Level", "Level 5", 60);
        return s;
    }

    std::vector<Uint32> Frame() {
        SurfacePtr frame = GetDisplay().ReadFrame();
        EXPECT_NE(frame, nullptr);
        std::vector<Uint32> pixels;
        if (!frame) return pixels;
        for (int row = 0; row < frame->h; ++row) {
            const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                                            row * frame->pitch);
            pixels.insert(pixels.end(), p, p + frame->w);
        }
        return pixels;
    }

    // The frame as drawn with the caches on, and the same frame drawn with every cache off.
    void ExpectSameAsUncached(const std::string& what) {
        RunFrames(1);
        const auto cached = Frame();
        WorldRenderer::SetCachesEnabled(false);
        RunFrames(1);
        const auto uncached = Frame();
        WorldRenderer::SetCachesEnabled(true);
        ASSERT_EQ(cached.size(), uncached.size());
        size_t differ = 0;
        for (size_t i = 0; i < cached.size(); ++i)
            differ += cached[i] != uncached[i];
        EXPECT_EQ(differ, 0u) << what << ": pixels that differ from an uncached draw";
    }
};

TEST_F(RenderCacheTest, SceneAtRestIsKeptAndDrawsAsUncached) {
    Build();
    RunFrames(4);
    EXPECT_GT(WorldRenderer::CachedDrawCount(), 8u) << "the still backdrop and cells are kept";
    EXPECT_GT(ScaledCopies::Count(), 0u) << "tiles drawn at the cell size are copied scaled";
    SaveScreenshot("RenderCacheScene");
    ExpectSameAsUncached("at rest");
}

struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class RenderCacheChange : public RenderCacheTest, public testing::WithParamInterface<ChangeCase> {};

// Each change, made after the caches hold the scene at rest, shows in the very next frame.
TEST_P(RenderCacheChange, NextFrameDrawsAsUncached) {
    Scene scene = Build();
    RunFrames(40); // long enough for the kept layer to take in the whole still world
    ASSERT_GT(WorldRenderer::CachedDrawCount(), 8u);
    GetParam().change(scene);
    ExpectSameAsUncached(GetParam().name);
    // And once more as the caches settle on the changed scene.
    RunFrames(3);
    ExpectSameAsUncached(std::string(GetParam().name) + ", settled");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenderCacheChange,
    testing::Values(
        ChangeCase{"CellSprite", [](Scene& s) { s.Cells[3]->SetSprite(Sprite::Load("SingleBlock")); }},
        ChangeCase{"CellColor", [](Scene& s) { s.Cells[7]->SetColor(Color(1, 0.2f, 0.2f, 0.9f)); }},
        ChangeCase{"SharedMaterialColor",
                   [](Scene& s) { s.TileMaterial->SetColor(Color::FromBytes(250, 180, 90)); }},
        ChangeCase{"BackdropSize",
                   [](Scene& s) {
                       s.Backdrop->SetSize({9, 16});
                   }},
        ChangeCase{"CellScale",
                   [](Scene& s) {
                       s.Cells[0]->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
                   }},
        ChangeCase{"TileMoved",
                   [](Scene& s) {
                       auto& t = s.Tiles[4]->GetTransform().Parent()->Owner().GetTransform();
                       t.SetPosition(t.Position() + Vector3(0.37f, 0.11f, 0));
                   }},
        ChangeCase{"TileRotated", [](Scene& s) { s.Tiles[1]->GetTransform().SetLocalRotationZ(30); }},
        ChangeCase{"CellSortedAboveTiles", [](Scene& s) { s.Cells[8]->SetSortingOrder(50); }},
        ChangeCase{"CellDisabled", [](Scene& s) { s.Cells[12]->SetEnabled(false); }},
        ChangeCase{"BackdropHidden", [](Scene& s) { s.Backdrop->GetGameObject().SetActive(false); }},
        ChangeCase{"SpriteBorder",
                   [](Scene& s) {
                       auto sprite = Sprite::Load("Background");
                       sprite->SetBorder({10, 10, 10, 10});
                   }},
        ChangeCase{"CameraMoved",
                   [](Scene&) {
                       Camera::Main()->GetTransform().SetPosition({0.25f, 0.5f, -10});
                   }},
        ChangeCase{"CameraColor",
                   [](Scene&) { Camera::Main()->SetBackgroundColor(Color::FromBytes(90, 20, 20)); }},
        ChangeCase{"HudText", [](Scene& s) { s.Label->SetText("Level 6"); }},
        ChangeCase{"HudColor", [](Scene& s) { s.Panel->SetColor(Color(1, 0.8f, 0.6f, 0.7f)); }},
        ChangeCase{"HudHidden", [](Scene& s) { s.Panel->SetEnabled(false); }},
        ChangeCase{"NewTile",
                   [](Scene&) {
                       auto* o = GameObject::Create("Late");
                       o->AddComponent<SpriteRenderer>(Sprite::Load("SingleBlock"))->SetSortingOrder(-100);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A drag: one tile moves every frame while the rest stays, a HUD text and a cell change on the
// way. The whole run with the caches on gives, frame by frame, the run with them off.
TEST_F(RenderCacheTest, DraggedTileFramesMatchAnUncachedRun) {
    auto run = [this](bool cached) {
        WorldRenderer::SetCachesEnabled(cached);
        Scene scene = Build();
        RunFrames(3);
        auto& tile = scene.Tiles[7]->GetTransform().Parent()->Owner().GetTransform();
        const Vector3 home = tile.Position();
        std::vector<std::vector<Uint32>> frames;
        for (int i = 0; i < 12; ++i) {
            tile.SetPosition(home + Vector3(0.173f * i, 0.05f * (i % 3), 0));
            if (i == 5) scene.Label->SetText("Level 6");
            if (i == 8) scene.Cells[4]->SetColor(Color(1, 0.5f, 0.2f, 0.6f));
            RunFrames(1);
            frames.push_back(Frame());
        }
        // Away with the scene, for the next run to build its own.
        std::set<GameObject*> roots{&scene.Panel->GetCanvas()->GetGameObject()};
        for (auto* r : World::FindObjectsOfType<SpriteRenderer>(true)) {
            GameObject* root = &r->GetGameObject();
            while (root->Parent())
                root = root->Parent();
            roots.insert(root);
        }
        for (GameObject* root : roots)
            Destroy(root);
        RunFrames(1);
        return frames;
    };
    const auto cached = run(true);
    const auto uncached = run(false);
    ASSERT_EQ(cached.size(), uncached.size());
    for (size_t i = 0; i < cached.size(); ++i)
        EXPECT_TRUE(cached[i] == uncached[i]) << "frame " << i << " differs from an uncached draw";
}

// A pass that says it never changes and counts how often it is drawn.
TEST_F(RenderCacheTest, FrameAtRestIsNotDrawnAgainUntilSomethingChanges) {
    Scene scene = Build();
    int drawn = 0;
    int token = RenderPipeline::AddPass(
        "Counting", RenderPipeline::CanvasOrder + 1, [&](const RenderContext&) { ++drawn; },
        [](const RenderContext&) { return true; });
    RunFrames(3);
    const int atRest = drawn;
    EXPECT_GE(atRest, 1);
    const auto before = Frame();
    RunFrames(3);
    EXPECT_EQ(drawn, atRest) << "nothing changed, nothing drawn";
    EXPECT_EQ(Frame(), before);

    scene.Cells[2]->SetColor(Color(0.2f, 1, 0.2f, 1));
    RunFrames(1);
    EXPECT_EQ(drawn, atRest + 1) << "a changed cell draws the frame again";
    RenderPipeline::RemovePass(token);
    ExpectSameAsUncached("after the skipped frames");
}

// Moves an object by a few hundredths of a unit each frame, so every frame is drawn.
void Nudge(GameObject& object, int frame) {
    object.GetTransform().SetPosition({0.01f * (frame % 5), 0, 0});
}

TEST_F(RenderCacheTest, TextureDrawnAtItsOwnSizeNeedsNoCopy) {
    MainCamera().SetOrthographicSize(FrameHeight / 2.f / 128.f); // 128 pixels a unit
    const size_t before = ScaledCopies::Count();
    auto* o = GameObject::Create("Tile");
    o->AddComponent<SpriteRenderer>(Sprite::Load("SingleBlock")); // 128 pixels, one unit
    for (int i = 0; i < 3; ++i) {
        Nudge(*o, i);
        RunFrames(1);
    }
    EXPECT_EQ(ScaledCopies::Count(), before);
}

TEST_F(RenderCacheTest, SizeIsCopiedFromItsSecondDrawAndTheCopyGoesWithItsTexture) {
    MainCamera().SetOrthographicSize(10);
    const size_t before = ScaledCopies::Count();
    auto* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 180));
    auto* o = GameObject::Create("Tile");
    o->AddComponent<SpriteRenderer>(Sprite::FromSurface(surface, 64));
    RunFrames(1);
    EXPECT_EQ(ScaledCopies::Count(), before) << "a size seen once may be a tween passing by";
    for (int i = 1; i < 4; ++i) {
        Nudge(*o, i);
        RunFrames(1);
    }
    EXPECT_EQ(ScaledCopies::Count(), before + 1) << "one size, one copy, wherever it is drawn";
    Destroy(o);
    RunFrames(1);
    EXPECT_EQ(ScaledCopies::Count(), before);
}

} // namespace
