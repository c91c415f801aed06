#include "engine/io/DataPath.h"
#include "engine/render/Sprite.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

class SpriteLoad : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        DataPath::SetDataDir(_data.Path());
    }
    void TearDown() override {
        WorldFixture::TearDown();
        DataPath::ResetForTests();
    }
    void WritePng(const std::string& relative, int w, int h) {
        auto path = _data.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    TempFolder _data;
};

TEST_F(SpriteLoad, ByNameFromTheSpritesFolderOnce) {
    WritePng("sprites/SingleDefault.png", 200, 100);
    auto sprite = Sprite::Load("SingleDefault");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "SingleDefault");
    EXPECT_EQ(sprite->Size(), (Vector2{2, 1}));
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Sprite::Load("SingleDefault"), sprite);
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST_F(SpriteLoad, IndexBesideThePicturesGivesPixelsPerUnitAndBorders) {
    WritePng("sprites/Panel.png", 64, 32);
    WritePng("sprites/Plain.png", 128, 128);
    WriteText(_data.Path() / "sprites/index.json",
              R"({"PixelsPerCell":128,"Sprites":[{"Name":"Panel","Width":64,"Height":32,)"
              R"("Border":{"Left":1,"Top":2,"Right":3,"Bottom":4}},{"Name":"Plain"}]})");
    auto panel = Sprite::Load("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Size(), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(panel->Border(), (SpriteBorder{1, 4, 3, 2}));
    EXPECT_EQ(Sprite::Load("Plain")->Size(), (Vector2{1, 1}));
    EXPECT_TRUE(Sprite::Load("Plain")->Border().IsZero());
}

TEST_F(SpriteLoad, PictureSetsTakeThePictureSizeOfTheirParentsIndex) {
    WritePng("picturesets/Animals/0.png", 128, 128);
    WriteText(_data.Path() / "picturesets/index.json", R"({"PictureSize":128,"Sets":[]})");
    EXPECT_EQ(Sprite::LoadAsset("picturesets/Animals/0.png")->Size(), (Vector2{1, 1}));
}

TEST_F(SpriteLoad, BrokenIndexIsReportedAndPicturesStillLoad) {
    WritePng("sprites/Tile.png", 100, 100);
    WriteText(_data.Path() / "sprites/index.json", "{ not json");
    Testing::LogCapture log;
    auto tile = Sprite::Load("Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Size(), (Vector2{1, 1}));
    EXPECT_TRUE(log.Contains("index.json"));
}

TEST_F(SpriteLoad, AssetByPathInsideTheDataFolder) {
    WritePng("picturesets/Animals/3.png", 64, 64);
    auto sprite = Sprite::LoadAsset("picturesets/Animals/3.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "3");
    EXPECT_EQ(sprite->Rect().w, 64);
}

TEST_F(SpriteLoad, MissingSpriteIsNullAndReportedOnce) {
    Testing::LogCapture log;
    EXPECT_EQ(Sprite::Load("NoSuchSprite"), nullptr);
    EXPECT_EQ(Sprite::Load("NoSuchSprite"), nullptr);
    EXPECT_EQ(log.Count("NoSuchSprite"), 1u);
}

TEST_F(SpriteLoad, NameThatClimbsOutOfTheDataFolderIsRefused) {
    WritePng("sprites/Inside.png", 4, 4);
    std::filesystem::create_directories(_data.Path() / "sprites" / "sub");
    Testing::LogCapture log;
    EXPECT_EQ(Sprite::Load("../../outside"), nullptr);
    EXPECT_EQ(Sprite::LoadAsset("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 2u);
}

TEST_F(SpriteLoad, WorldResetForgetsLoadedSprites) {
    WritePng("sprites/Tile.png", 4, 4);
    auto first = Sprite::Load("Tile");
    World::Reset();
    EXPECT_NE(Sprite::Load("Tile"), first);
}

TEST_F(SpriteLoad, RegionOfATextureKeepsItsPixelsPerUnit) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    auto sheet = Texture::FromSurface(s);
    auto cell = Sprite::Create(sheet, {128, 0, 128, 128}, {0, 0}, 128, "Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Size(), (Vector2{1, 1}));
    EXPECT_EQ(cell->GetTexture(), sheet);
    EXPECT_EQ(Sprite::Create(sheet, {0, 0, 0, 10}), nullptr);
}

} // namespace
