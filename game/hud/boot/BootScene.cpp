/*
 * Builds the boot screen in code: a dithered gradient sky, the title, a row of five floating
 * tiles, a how-to-play card and the version. The sky and tile shapes are drawn pixel by pixel into
 * SDL surfaces and turned into sprites. The tiles take pictures from the first usable set in the
 * index and fall back to plain colours. Sizes derive from the camera's view, so the camera is made
 * first; MainManager is made last, since its creation asks for the next scene.
 */
#include "game/hud/boot/BootScene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataPath.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "game/hud/boot/MainManager.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace Vesk::Quillo {

using namespace Engine;

namespace {

constexpr const char* GameName = "Quillo";
constexpr int TileCount = 5;

// Evening sky: indigo at the top through orchid to a warm apricot at the bottom.
const Color GradientStops[] = {Color::FromBytes(0x3A, 0x47, 0xB8), Color::FromBytes(0xC8, 0x50, 0xC0),
                               Color::FromBytes(0xFF, 0xC8, 0x70)};
// Tile backgrounds when no picture set has been generated.
const Color FallbackTiles[TileCount] = {
    Color::FromBytes(0xFF, 0x8A, 0x80), Color::FromBytes(0xFF, 0xD1, 0x66),
    Color::FromBytes(0x7B, 0xE0, 0xAD), Color::FromBytes(0x6C, 0xC4, 0xFF),
    Color::FromBytes(0xB3, 0x9D, 0xFF)};

// 32 bits per pixel, which lets the painters below address the pixels as Uint32 values.
SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// The pitch counts bytes and may include padding, so a row is pitch / 4 pixels apart, not the
// width. Channels are clamped to 0..1 before scaling; x and y are not checked.
void Put(SDL_Surface* s, int x, int y, Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
        SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The stops over a picture the size of the frame, dithered so that no bands show on a gradient
// this long and gentle.
std::shared_ptr<Sprite> GradientSprite(int width, int height) {
    // Ordered dither thresholds, repeated every four pixels both ways. A channel value of 100.25
    // becomes 101 where the threshold is at least 0.75, which holds for the cells 12 to 15, and
    // 100 in the other twelve, so a 4x4 block averages 100.25.
    static constexpr float Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    SDL_Surface* s = NewSurface(width, height);
    for (int y = 0; y < height; ++y) {
        float t = static_cast<float>(y) / std::max(height - 1, 1) * 2.f; // 0 at the top, 2 at the bottom
        // The bottom row has t = 2, and the cap keeps i at 1 so that i + 1 stays inside the three
        // stops; t - i is then 1, the last stop itself. With a height of 101, row 75 gives t = 1.5
        // and blends the last two stops half and half.
        int i = std::min(static_cast<int>(t), 1);
        Color c = Color::Lerp(GradientStops[i], GradientStops[i + 1], t - i);
        auto* row = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x < width; ++x) {
            float d = (Bayer[y & 3][x & 3] + 0.5f) / 16.f; // where in a step the colour rounds up
            auto channel = [d](float v) {
                return static_cast<Uint8>(std::min(255.f, std::floor(v * 255.f + d)));
            };
            row[x] = SDL_MapRGBA(s->format, channel(c.r), channel(c.g), channel(c.b), 255);
        }
    }
    return Sprite::FromSurface(s, static_cast<float>(height));
}

// White rounded square with soft edges; blur widens the edge for a shadow.
std::shared_ptr<Sprite> RoundedSquare(int size, float radius, float blur) {
    SDL_Surface* s = NewSurface(size, size);
    // Half the side of a core box from which distances are measured. Taking off the blur as well
    // leaves room for the fade: with 128, 22 and 10 the core is 32, the half-transparent outline
    // lies 54 from the centre and the fade ends at 59, inside the picture's 64.
    float half = size * 0.5f, inner = half - radius - blur;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = std::max(std::fabs(x + 0.5f - half) - inner, 0.f);
            float dy = std::max(std::fabs(y + 0.5f - half) - inner, 0.f);
            float outside = std::sqrt(dx * dx + dy * dy) - radius; // < 0 inside the rounded square
            // At least one pixel, so that a blur of 0 does not divide by zero and the rounded
            // corners still get a smoothed edge. Alpha is 0.5 on the outline and runs from 1 to 0
            // across this width.
            float edge = std::max(blur, 1.f);
            Put(s, x, y, Color(1, 1, 1, Clamp01(0.5f - outside / edge)));
        }
    return Sprite::FromSurface(s, static_cast<float>(size));
}

// What the tile row needs of an index entry. Build takes picture numbers modulo count, so a set
// handed to it must have a count above 0.
struct PictureSet {
    std::string name;
    Color background = Color::White();
    int count = 0;
};

// The first generated picture set, if the art pipeline has run.
std::optional<PictureSet> FirstPictureSet() {
    auto path = DataPath::Combine("picturesets/index.json");
    if (!path) return std::nullopt;
    std::ifstream in(*path);
    if (!in) return std::nullopt;
    try {
        auto index = nlohmann::json::parse(in);
        for (const auto& set : index.at("Sets")) {
            // A missing AssetName throws and ends the whole search, while a missing Count reads as
            // 0 and the set is passed over below.
            PictureSet found{set.at("AssetName").get<std::string>(), Color::White(), set.value("Count", 0)};
            HtmlColor::TryParse(set.value("BackgroundColor", std::string("#FFFFFF")), found.background);
            if (found.count > 0) return found;
        }
    } catch (const std::exception& e) {
        // A damaged index costs a warning and the pictures, not the boot: the empty result sends
        // the tiles to their fallback colours.
        Log::Warning("The picture-set index " + path->string() + " could not be read: " + e.what());
    }
    return std::nullopt;
}

// Lets a tile float gently, each a little after its left neighbour.
class Bob : public Component {
public:
    // baseY must be the height the tile was placed at, or the first update makes it jump.
    Bob(float phase, float baseY) : _phase(phase), _baseY(baseY) {}

protected:
    void Update() override {
        Vector3 p = GetTransform().LocalPosition();
        // Worked out from the fixed base height rather than the current one, so the swing cannot
        // drift. It reaches 0.07 up and down, and a full swing takes 2 pi / 2.2, about 2.86, of
        // game time.
        p.y = _baseY + 0.07f * std::sin(Time::GameTime() * 2.2f + _phase);
        GetTransform().SetLocalPosition(p);
    }

private:
    float _phase;
    float _baseY;
};

} // namespace

MainManager* BootScene::Build() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(GradientStops[1]);
    // The orthographic size is half the view's height.
    float viewHeight = 2 * camera->OrthographicSize();
    float viewWidth = viewHeight * camera->Aspect();

    auto* sky = GameObject::Create("Sky");
    auto* skyRenderer =
        sky->AddComponent<SpriteRenderer>(GradientSprite(Display::ScreenWidth(), Display::ScreenHeight()));
    skyRenderer->SetDrawMode(SpriteDrawMode::Sliced); // no borders: stretched over the whole view
    // The extra 0.1 carries the sky 0.05 past the view on all sides.
    skyRenderer->SetSize({viewWidth + 0.1f, viewHeight + 0.1f});
    // Drawing order from back to front: sky -100, tile shades with no order set, tile backs 1,
    // pictures or gloss 2, title shadow 9, title and version 10.
    skyRenderer->SetSortingOrder(-100);

    // The name, as large as fits comfortably, with a soft shadow.
    auto* title = GameObject::Create("Title");
    title->GetTransform().SetLocalPosition({0, 1.35f, 0});
    auto* shadowObject = GameObject::Create("Shadow", title);
    shadowObject->GetTransform().SetLocalPosition({0.05f, -0.08f, 0});
    auto* shadow = shadowObject->AddComponent<TextRenderer>(GameName);
    auto* name = title->AddComponent<TextRenderer>(GameName);
    // Bold and size 1 are set before measuring, because the fit below divides by the width of the
    // name as it will be drawn.
    name->SetBold(true);
    name->SetFontSize(1);
    // Fits the name to 78% of the view's width, up to size 1.45. In a view 5.6 wide, a name 4 wide
    // at size 1 gets 4.368 / 4 = 1.092; one 2 wide would get 2.184 and is capped. The 0.01 avoids
    // a division by zero when the name measures nothing.
    float fontSize = std::min(1.45f, 0.78f * viewWidth / std::max(name->LocalSize().x, 0.01f));
    for (TextRenderer* text : {name, shadow}) {
        text->SetBold(true);
        text->SetFontSize(fontSize);
    }
    name->SetColor(Color::White());
    name->SetSortingOrder(10);
    shadow->SetColor(Color::FromBytes(0x2A, 0x10, 0x4A, 0x70));
    shadow->SetSortingOrder(9);

    // A row of picture tiles below it.
    auto set = FirstPictureSet();
    auto tileBack = RoundedSquare(128, 22, 0);
    auto tileShadow = RoundedSquare(128, 22, 10);
    // A view 4 wide gives tiles of 0.68 and a step of 0.7616, so the row spans 4 * 0.7616 + 0.68 =
    // 3.73 and stays inside the view.
    const float tileSize = std::min(0.9f, viewWidth * 0.85f / TileCount);
    const float step = tileSize * 1.12f;
    const float rowY = -1.05f;
    for (int i = 0; i < TileCount; ++i) {
        auto* tile = GameObject::Create("Tile" + std::to_string(i));
        // Centres the row on x = 0: the five tiles stand at -2, -1, 0, 1 and 2 steps.
        float x = (i - (TileCount - 1) * 0.5f) * step;
        tile->GetTransform().SetLocalPosition({x, rowY, 0});
        tile->AddComponent<Bob>(i * 0.7f, rowY);

        auto* shade = GameObject::Create("Shade", tile);
        shade->GetTransform().SetLocalPosition({0.03f, -0.06f, 0});
        shade->GetTransform().SetLocalScale({tileSize * 1.08f, tileSize * 1.08f, 1});
        auto* shadeRenderer = shade->AddComponent<SpriteRenderer>(tileShadow);
        shadeRenderer->SetColor(Color::FromBytes(0x40, 0x10, 0x40, 0x50));

        auto* back = GameObject::Create("Back", tile);
        // The scale goes on the children, not the tile, because a scaled tile would also multiply
        // the sizes and offsets of its shade and picture.
        back->GetTransform().SetLocalScale({tileSize, tileSize, 1});
        auto* backRenderer = back->AddComponent<SpriteRenderer>(tileBack);
        backRenderer->SetSortingOrder(1);

        // Stays null without a set. A set with fewer pictures than tiles repeats them: three
        // pictures give 0, 1, 2, 0, 1.
        std::shared_ptr<Sprite> picture;
        if (set)
            picture =
                Sprite::LoadAsset("picturesets/" + set->name + "/" + std::to_string(i % set->count) + ".png");
        // Decided per tile, so one picture that does not load leaves the others in place.
        if (picture) {
            backRenderer->SetColor(Color::Lerp(set->background, Color::White(), 0.55f));
            auto* front = GameObject::Create("Picture", tile);
            // Fits the longer side to 82% of the tile and keeps the proportions: on a 0.9 tile, a
            // 2 by 1 picture is scaled by 0.369 to 0.738 by 0.369.
            float scale = tileSize * 0.82f / std::max(picture->Size().x, picture->Size().y);
            front->GetTransform().SetLocalScale({scale, scale, 1});
            front->AddComponent<SpriteRenderer>(picture)->SetSortingOrder(2);
        } else {
            backRenderer->SetColor(FallbackTiles[i]);
            // A glossy spot stands in for the picture.
            auto* gloss = GameObject::Create("Gloss", tile);
            gloss->GetTransform().SetLocalPosition({-tileSize * 0.14f, tileSize * 0.14f, 0});
            gloss->GetTransform().SetLocalScale({tileSize * 0.32f, tileSize * 0.32f, 1});
            // A radius of half the size shrinks the core box to a point, which makes the shape a
            // circle.
            auto* glossRenderer = gloss->AddComponent<SpriteRenderer>(RoundedSquare(64, 32, 0));
            glossRenderer->SetColor(Color(1, 1, 1, 0.45f));
            glossRenderer->SetSortingOrder(2);
        }
    }

    // How to play, on a rounded card below the tiles.
    auto* canvas = UiFactory::CreateCanvas("Boot Canvas", 10);
    auto* card = UiFactory::CreatePanel(&canvas->GetGameObject(), "How To Play", {860, 300});
    card->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -560}, {860, 300});
    card->SetColor(Color(1, 1, 1, 0.92f));
    auto* how = UiFactory::CreateText(
        &card->GetGameObject(), "Text",
        "Slide a block along its row.\nMatch three equal pictures\nand survive every rising row!", 50);
    how->GetGameObject().GetComponent<RectTransform>()->Stretch({40, 30}, {-40, -30});
    how->SetWrap(true);

    auto* version = GameObject::Create("Version");
    // The camera sits at y = 0, so the view's lower edge is at minus the orthographic size; the
    // text stands 0.45 above it.
    version->GetTransform().SetLocalPosition({0, -camera->OrthographicSize() + 0.45f, 0});
    auto* versionText = version->AddComponent<TextRenderer>(std::string("v") + QUILLO_VERSION);
    versionText->SetFontSize(0.26f);
    versionText->SetColor(Color(1, 1, 1, 0.75f));
    versionText->SetSortingOrder(10);

    // The caller may add components to this object, which MainManager keeps across scene loads.
    return GameObject::Create("MainManager")->AddComponent<MainManager>();
}

} // namespace Vesk::Quillo
