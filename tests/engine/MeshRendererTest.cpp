/*
 * Draws small meshes headlessly and checks the resulting pixels for material colour, texture
 * mapping and the rejection of malformed data. Column builds a valid quad, which a test may then
 * damage; MakeMesh puts it on an object through a MeshFilter, and the MeshRenderer on the same
 * object draws it when frames run.
 */
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/MeshFilter.h"
#include "engine/render/Material.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::Vector3;

constexpr SDL_Color Black{0, 0, 0, 255};

// The selection column's quad: four corners, two triangles, normals facing the viewer.
std::shared_ptr<Mesh> Column(float w, float bottom, float top) {
    // Vertices run bottom left, bottom right, top left, top right, and UV follows the same order.
    // Both triangles share the edge between 1 and 2 and wind the same way. Each call returns a new
    // mesh, so changing one does not affect another.
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices = {{-w / 2, bottom, 0}, {w / 2, bottom, 0}, {-w / 2, top, 0}, {w / 2, top, 0}};
    mesh->Triangles = {0, 2, 1, 2, 3, 1};
    mesh->Normals.assign(4, {0, 0, -1});
    mesh->UV = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    return mesh;
}

class MeshRendererTest : public Testing::HeadlessFixture {
protected:
    MeshRenderer* MakeMesh(std::shared_ptr<Mesh> mesh, Vector3 at) {
        auto* object = Engine::GameObject::Create("Selection");
        object->GetTransform().SetPosition(at);
        object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
        return object->AddComponent<MeshRenderer>();
    }
};

TEST_F(MeshRendererTest, QuadFillsItsTrianglesInTheMaterialsColour) {
    // Two wide and centred on x = 0.5, the quad covers x from -0.5 to 1.5 and y from -3 to 3. The
    // probes sit just inside and just outside those edges.
    MeshRenderer* renderer = MakeMesh(Column(2, -3, 3), {0.5f, 0, 0});
    auto material = Engine::Material::Create("SelectionMaterial", Engine::Color(0, 1, 0));
    renderer->SetSharedMaterial(material);
    RunFrames(1);
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0.5f, 0, 0}), {0, 255, 0, 255}));
    EXPECT_TRUE(Testing::ColorNear(PixelAt({-0.4f, 2.9f, 0}), {0, 255, 0, 255}));
    EXPECT_TRUE(Testing::ColorNear(PixelAt({1.6f, 0, 0}), Black)) << "right of the quad";
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0.5f, 3.2f, 0}), Black)) << "above it";
    // The renderer is not told of the change. The next frame must pick up the new colour from the
    // material they share.
    material->SetColor(Engine::Color(0, 0, 1));
    RunFrames(1);
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0.5f, 0, 0}), {0, 0, 255, 255}))
        << "the shared material recolours it";
}

TEST_F(MeshRendererTest, TextureCoordinatesSpanTheSprite) {
    // Left half blue, right half yellow.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 255, 255, 0, 255));
    auto sprite = Engine::Sprite::FromSurface(surface);
    // Smoothing would blend the two halves where they meet; without it each texel keeps its exact
    // colour.
    sprite->GetTexture()->SetSmooth(false);
    // The quad spans x from -2 to 2, so the probe at -1 samples a quarter of the way across the
    // texture, in the blue half, and the one at 1 three quarters across, in the yellow.
    MeshRenderer* renderer = MakeMesh(Column(4, -2, 2), {0, 0, 0});
    renderer->SetSprite(sprite);
    RunFrames(1);
    SaveScreenshot("MeshRendererTextured");
    EXPECT_TRUE(Testing::ColorNear(PixelAt({-1, 0, 0}), {0, 0, 255, 255}));
    EXPECT_TRUE(Testing::ColorNear(PixelAt({1, 0, 0}), {255, 255, 0, 255}));
}

TEST_F(MeshRendererTest, BrokenMeshIsReportedOnceAndNotDrawn) {
    // Each case breaks one rule and leaves the rest intact. The mesh has four vertices, so valid
    // indices are 0 to 3, the index count must be a multiple of three, and the UV count must be 4.
    struct Case {
        const char* what;
        std::vector<int> triangles;
        size_t uvCount;
        const char* problem;
    } cases[] = {
        {"index past the vertices", {0, 2, 9}, 4, "triangle index 2 is 9"},
        {"negative index", {0, -1, 1}, 4, "triangle index 1 is -1"},
        {"not whole triangles", {0, 2, 1, 3}, 4, "are not whole triangles"},
        {"uv count", {0, 2, 1}, 3, "3 texture coordinates for 4 vertices"},
    };
    for (const auto& c : cases) {
        Testing::LogCapture log;
        auto mesh = Column(2, -1, 1);
        mesh->Triangles = c.triangles;
        mesh->UV.resize(c.uvCount);
        MeshRenderer* renderer = MakeMesh(mesh, {0, 0, 0});
        // Two frames are needed to tell a single report from one repeated every frame.
        RunFrames(2);
        EXPECT_EQ(log.Count(c.problem), 1u) << c.what;
        EXPECT_TRUE(Testing::ColorNear(PixelAt({0, 0, 0}), Black)) << c.what;
        // The broken object goes at once, so it cannot draw or log during the next case, whose
        // capture starts empty.
        Engine::DestroyImmediate(&renderer->GetGameObject());
    }
}

} // namespace
