/*
 * Builds the object trees of the test ads in code: the back-end's host, a banner strip along the
 * bottom edge and two full-screen ads. EnsureRegistered enters the four builders in the engine's
 * template registry under their names. Small helpers place rectangles, add images and labels and
 * draw the shared pieces, while FullScreenAd makes the shell of both full-screen ads and hands
 * back the parts a builder still needs. The ad builders add their behaviour last, because its
 * constructor takes parts made before it. Heights count upward, so whatever hangs from a top edge
 * has a negative y.
 */
#include "framework/advertisement/DummyAdTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/draw/UiShapes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/advertisement/DummyAdvertisement.h"
#include "framework/advertisement/DummyBanner.h"
#include "framework/advertisement/DummyInsterstitial.h"
#include "framework/advertisement/DummyRewardedVideo.h"

#include <array>
#include <string>

namespace Vesk::Advertisement {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::TextAnchor;
using Engine::UiFactory;
using Engine::Vector2;

namespace {

constexpr Color Night = Color(0.05f, 0.07f, 0.14f, 1);       // behind the full-screen ads
constexpr Color Sky = Color(0.36f, 0.55f, 0.90f, 1);         // the creative without its background art
constexpr Color AdYellow = Color(1.00f, 0.80f, 0.20f, 1);    // the "Ad" badge every test ad carries
constexpr Color Smoke = Color(0.04f, 0.06f, 0.12f, 0.55f);   // the countdown's pill over the creative
constexpr Color VideoScreen = Color(0.10f, 0.13f, 0.22f, 1); // the rewarded video's picture area

// The game's picture tiles in the creative: a tint for the block and a picture from the fruit set.
constexpr std::array<Color, 9> TileTints{{
    Color(1.00f, 0.86f, 0.86f, 1),
    Color(0.86f, 0.95f, 0.86f, 1),
    Color(0.86f, 0.91f, 1.00f, 1),
    Color(1.00f, 0.95f, 0.80f, 1),
    Color(0.93f, 0.87f, 1.00f, 1),
    Color(0.85f, 0.97f, 0.97f, 1),
    Color(1.00f, 0.90f, 0.80f, 1),
    Color(0.90f, 0.90f, 0.95f, 1),
    Color(0.88f, 1.00f, 0.90f, 1),
}};
// File numbers under picturesets/Fruits, read in step with TileTints from the top-left tile, row
// by row. Tile 4, the middle one, gets the fifth tint and 5.png, so both arrays must keep nine
// entries for the mosaic's loop.
constexpr std::array<int, 9> TilePictures{{3, 0, 7, 12, 5, 9, 1, 14, 6}};

// A root canvas of its own, drawn over everything at the given order. With pixelUnits one canvas
// unit is one screen pixel; otherwise the game's 1080 x 1920 reference layout is scaled to fit.
GameObject* CanvasRoot(GameObject* parent, std::string_view name, int sortingOrder, bool pixelUnits) {
    auto* rect = RectTransform::Create(std::string(name), parent);
    GameObject* root = &rect->GetGameObject();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    // Without pixelUnits the scaler keeps its defaults, so sizes given by the full-screen builders
    // are reference units, not pixels.
    if (pixelUnits) {
        scaler->SetMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->SetConstantScaleFactor(1);
    }
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true); // made under another canvas it still draws on top
    canvas->SetSortingOrder(sortingOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    rect->Stretch();
    return root;
}

// Ties a rectangle to one anchor point of its parent; position is the offset from there to the
// rectangle's pivot. The close button, with anchor and pivot both {1, 1} and position {-40, -32},
// has its right edge 40 units inside the screen and its top edge 32 below the top.
RectTransform* Place(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto* rect = RectTransform::Create(name, parent);
    rect->Place(anchor, position, size, pivot);
    return rect;
}

// An image of a sprite (by name, or a rounded shape of the given radius when the art set lacks
// it), tinted by colour; sliced when the picture has borders. Only images that should swallow
// presses take them.
Image* Picture(RectTransform* rect, const std::string& sprite, Color color, int radius = 24,
               bool raycast = false) {
    auto* image = rect->GetGameObject().AddComponent<Image>();
    std::shared_ptr<Engine::Sprite> art = sprite.empty() ? nullptr : Engine::Sprite::Load(sprite);
    // Radius 0 turns the fallback off: the image then has no sprite and shows as a plain rectangle
    // of its colour, which is how the banner's top rule is drawn.
    if (!art && radius > 0) art = Engine::UiShapes::RoundedRect(radius);
    if (art) {
        image->SetSprite(art);
        // Slicing keeps the corners of bordered art and of rounded shapes undistorted when the
        // rectangle is larger than the picture; art without borders is simply stretched.
        image->SetType(art->Border().IsZero() ? Image::Type::Simple : Image::Type::Sliced);
    }
    image->SetColor(color);
    // Off unless asked for, so decorations laid over a button don't catch the press meant for it.
    image->SetRaycastTarget(raycast);
    return image;
}

// Sets text and style only; the caller still has to place or stretch the returned label.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize, Color color,
            TextAnchor alignment, bool bold = false) {
    Text* label = UiFactory::CreateText(parent, name, text, fontSize, color, alignment);
    label->SetBold(bold);
    return label;
}

// The "Ad" badge and the caption next to it, in the top-left corner.
void AdBadge(GameObject* parent, const std::string& caption, float scale) {
    // At scale 1 the badge covers x from 48 to 152 and the caption starts at 172, which leaves a
    // gap of 20. Offsets, sizes and fonts all carry the factor, so the proportions hold at other
    // scales.
    auto* badge =
        Place(parent, "AdBadge", {0, 1}, {48 * scale, -56 * scale}, {104 * scale, 60 * scale}, {0, 1});
    Picture(badge, "", AdYellow, static_cast<int>(18 * scale));
    Label(&badge->GetGameObject(), "Label", "Ad", 38 * scale, UiFactory::Ink, TextAnchor::MiddleCenter, true)
        ->GetRectTransform()
        .Stretch();
    Text* text = Label(parent, "AdCaption", caption, 38 * scale, UiFactory::Paper, TextAnchor::MiddleLeft);
    text->GetRectTransform().Place({0, 1}, {172 * scale, -56 * scale}, {600 * scale, 60 * scale}, {0, 1});
    text->SetWrap(false);
}

// A square of the game's picture tiles, three by three.
void TileMosaic(GameObject* parent, Vector2 centre, float tile) {
    // The centre is measured from the middle of the parent's top edge. With a tile of 200 and a
    // centre at -620 the mosaic covers -320 to -920.
    auto* mosaic = Place(parent, "Mosaic", {0.5f, 1}, centre, {tile * 3, tile * 3});
    for (int i = 0; i < 9; ++i) {
        // Column and row become offsets of -1, 0 or 1 tile from the middle, and the row is
        // subtracted because y grows upward. With a tile of 200, tile 0 lands at (-200, 200), the
        // top left, and tile 5 at (200, 0), the right of the middle row.
        const float x = (static_cast<float>(i % 3) - 1) * tile;
        const float y = (1 - static_cast<float>(i / 3)) * tile;
        auto* block = Place(&mosaic->GetGameObject(), "Tile" + std::to_string(i), {0.5f, 0.5f}, {x, y},
                            {tile * 0.96f, tile * 0.96f});
        // A picture tile: its tinted face with a thin rim, the picture on top.
        const int radius = static_cast<int>(tile * 0.18f);
        // Face and rim share one radius so that the outline follows the face's corners. A tile of
        // 190 gives 34.2, cut to 34.
        Picture(block, "", TileTints[static_cast<size_t>(i)], radius);
        auto* rim = RectTransform::Create("Rim", &block->GetGameObject());
        rim->Stretch();
        Image* rimImage = rim->GetGameObject().AddComponent<Image>();
        rimImage->SetSprite(Engine::UiShapes::RoundedOutline(radius, 4));
        rimImage->SetType(Image::Type::Sliced);
        rimImage->SetColor(Color(0.55f, 0.60f, 0.72f, 1));
        rimImage->SetRaycastTarget(false);
        auto* picture = Place(&block->GetGameObject(), "Picture", {0.5f, 0.5f}, {0, tile * 0.02f},
                              {tile * 0.66f, tile * 0.66f});
        auto* image = picture->GetGameObject().AddComponent<Image>();
        image->SetSprite(Engine::Sprite::LoadAsset(
            "picturesets/Fruits/" + std::to_string(TilePictures[static_cast<size_t>(i)]) + ".png"));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // An image without a sprite would cover the tile with a solid square, so a missing picture
        // is made transparent and the tinted face stays visible.
        if (!image->GetSprite()) image->SetColor(Color::Clear());
    }
}

// Five gold stars in a row, the store rating every ad shows.
void Stars(GameObject* parent, Vector2 centre, float size) {
    auto* row = Place(parent, "Stars", {0.5f, 1}, centre, {size * 5.4f, size});
    for (int i = 0; i < 5; ++i) {
        // Star centres lie 1.1 sizes apart around the middle star. At size 64 the offsets run from
        // -140.8 to 140.8, and with half a star on either side the row is 345.6 wide, exactly the
        // 5.4 sizes given to its rectangle.
        auto* star = Place(&row->GetGameObject(), "Star" + std::to_string(i), {0.5f, 0.5f},
                           {(static_cast<float>(i) - 2) * size * 1.1f, 0}, {size, size});
        Picture(star, "StarGold", AdYellow, 0)->SetPreserveAspect(true);
    }
}

// A button that does nothing, as the install button of a test ad.
void CallToAction(GameObject* parent, const std::string& label, Vector2 position) {
    // No Click handler is attached here. The button is then placed again by its bottom edge, so a
    // position of {0, 80} puts it 80 to 240 units above the card's bottom.
    Engine::Button* button =
        UiFactory::CreateButton(parent, "CallToAction", label, UiFactory::ButtonColor::Green, {600, 160});
    button->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, position, {600, 160}, {0.5f, 0});
}

// The parts of the shell a builder goes on with: the creative is laid out on card, the behaviour
// is added to root, and timeText and closeButton go to that behaviour's constructor. FullScreenAd
// fills all four before returning.
struct FullScreen {
    GameObject* root = nullptr;
    GameObject* card = nullptr;
    Text* timeText = nullptr;
    Engine::Button* closeButton = nullptr;
};

// What both full-screen ads share: the night backdrop that takes every press, the game's sky,
// the badge, a countdown pill with an optional caption before the time, the round close button
// in the top-right corner, and a white card in the middle for the creative.
FullScreen FullScreenAd(GameObject* parent, std::string_view name, const std::string& caption,
                        const std::string& timeCaption, float timeWidth) {
    FullScreen ad;
    ad.root = CanvasRoot(parent, name, DummyAdTemplates::FullScreenSortingOrder, false);

    // From here the layers are made back to front, so the creative covers the backdrop and the
    // badge, pill and close button lie over the creative.
    auto* backdrop = RectTransform::Create("Backdrop", ad.root);
    backdrop->Stretch();
    // Added directly, not through Picture, which would switch off the raycast target and let
    // presses through to the game underneath.
    backdrop->GetGameObject().AddComponent<Image>()->SetColor(Night);

    auto* sky = RectTransform::Create("Creative", ad.root);
    sky->Stretch();
    Image* skyImage = Picture(sky, "Background", Sky, 0);
    // Overrides the sliced type Picture picks for bordered art, so the background is stretched
    // over the screen as a whole.
    skyImage->SetType(Image::Type::Simple);

    AdBadge(ad.root, caption, 1);

    // The close button takes up 40 to 152 units from the right edge; the pill's right edge at 188
    // leaves 36 between them, whatever timeWidth is.
    auto* pill = Place(ad.root, "Countdown", {1, 1}, {-188, -44}, {timeWidth, 84}, {1, 1});
    // Radius 42 is half the pill's height of 84, which makes its ends fully round. Change the two
    // together.
    Picture(pill, "", Smoke, 42);
    GameObject* pillObject = &pill->GetGameObject();
    if (!timeCaption.empty()) {
        Text* before =
            Label(pillObject, "Caption", timeCaption, 36, UiFactory::Paper, TextAnchor::MiddleLeft);
        // The caption stops 170 units short of the pill's right end to leave room for the time. In
        // the rewarded video's 380-wide pill that leaves 178 units, hence the single line and the
        // permission to shrink.
        before->GetRectTransform().Stretch({32, 0}, {-170, 0});
        before->SetWrap(false);
        before->SetBestFit(true, 24);
    }
    // The digits are a placeholder: the panel writes its own interval over them when it is
    // created.
    ad.timeText = Label(pillObject, "Time", "00:00", 40, UiFactory::Paper, TextAnchor::MiddleRight, true);
    ad.timeText->GetRectTransform().Stretch({30, 0}, {-30, 0});
    ad.timeText->SetWrap(false);

    auto* close = Place(ad.root, "CloseButton", {1, 1}, {-40, -32}, {112, 112}, {1, 1});
    // The one Picture here that takes presses, since it is the face of the close button. Radius 56
    // is half of 112, so without the art the fallback is still a circle.
    Picture(close, "ButtonRoundGrey", UiFactory::Muted, 56, true);
    ad.closeButton = close->GetGameObject().AddComponent<Engine::Button>();
    auto* cross = Place(&close->GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 3}, {62, 62});
    Picture(cross, "IconClose", Color::White(), 0)->SetPreserveAspect(true);

    Image* card = UiFactory::CreatePanel(ad.root, "Card", {900, 1380});
    card->GetRectTransform().SetAnchoredPosition({0, -10});
    // Presses on the card pass through it and end at the backdrop, which keeps them from the game.
    card->SetRaycastTarget(false);
    ad.card = &card->GetGameObject();

    Text* footer = Label(ad.root, "Footer", "Test ad \u00b7 no network is contacted", 34,
                         Color(1, 1, 1, 0.75f), TextAnchor::MiddleCenter);
    footer->GetRectTransform().Place({0.5f, 0}, {0, 56}, {900, 60}, {0.5f, 0});
    return ad;
}

// The top argument is the title's upper edge, measured from the card's top. At -90 the title
// covers -90 to -230 and the tagline follows directly down to -294, so content below must start
// lower than top - 204.
void GameTitle(GameObject* card, float top) {
    Text* title = Label(card, "Title", "Quillo", 104, UiFactory::Ink, TextAnchor::MiddleCenter, true);
    title->GetRectTransform().Place({0.5f, 1}, {0, top}, {800, 140}, {0.5f, 1});
    Text* tagline = Label(card, "Tagline", "Slide the blocks, match the pictures!", 40, UiFactory::Muted,
                          TextAnchor::MiddleCenter);
    tagline->GetRectTransform().Place({0.5f, 1}, {0, top - 140}, {820, 64}, {0.5f, 1});
    tagline->SetWrap(false);
    tagline->SetBestFit(true, 28);
}

} // namespace

void DummyAdTemplates::EnsureRegistered() {
    auto registerMissing = [](std::string_view name, Engine::Templates::Builder builder) {
        const std::string key(name);
        // A name that already has a template keeps it, so a builder registered earlier under the
        // same name wins and repeated calls change nothing.
        if (!Engine::Templates::Has(key)) Engine::Templates::Register(key, std::move(builder));
    };
    registerMissing(AdvertisementName, BuildAdvertisement);
    registerMissing(BannerName, BuildBanner);
    registerMissing(InterstitialName, BuildInterstitial);
    registerMissing(RewardedVideoName, BuildRewardedVideo);
}

// This one has nothing to draw: a bare object that carries the simulated back-end.
GameObject* DummyAdTemplates::BuildAdvertisement(GameObject* parent) {
    GameObject* root = GameObject::Create(std::string(AdvertisementName), parent);
    root->AddComponent<DummyAdvertisement>();
    return root;
}

GameObject* DummyAdTemplates::BuildBanner(GameObject* parent) {
    // Laid out in screen pixels for the height the banner takes, so it reads the same on any screen.
    const float h = DummyBanner::HeightShare * static_cast<float>(Engine::Screen::Height());
    // The canvas must use pixel units because h is already in screen pixels; the reference scaling
    // would resize it a second time. The height is read once, so the layout fits the screen as it
    // is at build time.
    GameObject* root = CanvasRoot(parent, BannerName, BannerSortingOrder, true);

    auto* view = RectTransform::Create("View", root);
    // The anchors span the bottom edge, so in the size delta x is the difference from the screen's
    // width, 0 for full width, while y is the plain height.
    view->SetAnchors({0, 0}, {1, 0});
    view->SetPivot({0.5f, 0});
    view->SetSizeDelta({0, h});
    view->SetAnchoredPosition({0, 0});
    Image* face = view->GetGameObject().AddComponent<Image>();
    // The face keeps its raycast target, unlike images made by Picture, because the whole strip is
    // the button.
    face->SetColor(Color::FromBytes(248, 250, 255));
    auto* button = view->GetGameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    button->SetPressedScale(1); // a strip glued to the screen's edge doesn't shrink
    GameObject* strip = &view->GetGameObject();

    auto* rule = RectTransform::Create("TopRule", strip);
    rule->SetAnchors({0, 1}, {1, 1});
    rule->SetPivot({0.5f, 1});
    rule->SetSizeDelta({0, 2});
    rule->SetAnchoredPosition({0, 0});
    Picture(rule, "", Color::FromBytes(196, 205, 222), 0);

    // For h = 100 the icon covers x from 20 to 92 and the texts start at 108.
    auto* icon = Place(strip, "Icon", {0, 0.5f}, {h * 0.2f, 0}, {h * 0.72f, h * 0.72f}, {0, 0.5f});
    Picture(icon, "ButtonRoundBlue", Color::White(), static_cast<int>(h * 0.2f));
    auto* iconPicture =
        Place(&icon->GetGameObject(), "Picture", {0.5f, 0.5f}, {0, h * 0.02f}, {h * 0.46f, h * 0.46f});
    Image* fruit = iconPicture->GetGameObject().AddComponent<Image>();
    fruit->SetSprite(Engine::Sprite::LoadAsset("picturesets/Fruits/3.png"));
    fruit->SetPreserveAspect(true);
    fruit->SetRaycastTarget(false);
    if (!fruit->GetSprite()) fruit->SetColor(Color::Clear());

    const float textLeft = h * 1.08f;
    Text* title = Label(strip, "Title", "Quillo \u2013 picture puzzle", h * 0.26f, UiFactory::Ink,
                        TextAnchor::LowerLeft, true);
    // The title sits at the bottom of the upper half and the subtitle at the top of the lower
    // half, so the two lines meet at the middle at any banner height.
    title->GetRectTransform().SetAnchors({0, 0.5f}, {1, 1});
    title->GetRectTransform().SetOffsetMin({textLeft, 0});
    // The right inset of 1.9 h clears the Open label, which takes 0.2 h of margin and 1.5 h of
    // width, and leaves 0.2 h between them.
    title->GetRectTransform().SetOffsetMax({-h * 1.9f, -h * 0.08f});
    title->SetWrap(false);
    title->SetBestFit(true, h * 0.16f);
    Text* subtitle = Label(strip, "Subtitle", "Test banner \u00b7 tap to open", h * 0.2f, UiFactory::Muted,
                           TextAnchor::UpperLeft);
    subtitle->GetRectTransform().SetAnchors({0, 0}, {1, 0.5f});
    subtitle->GetRectTransform().SetOffsetMin({textLeft, h * 0.06f});
    subtitle->GetRectTransform().SetOffsetMax({-h * 1.9f, -h * 0.04f});
    subtitle->SetWrap(false);
    subtitle->SetBestFit(true, h * 0.12f);

    // Made after the icon because it overlaps it: for h = 100 the badge reaches 40 across and 26
    // down, while the icon begins at 20 and 14.
    auto* badge = Place(strip, "AdBadge", {0, 1}, {4, -4}, {h * 0.36f, h * 0.22f}, {0, 1});
    Picture(badge, "", AdYellow, static_cast<int>(h * 0.06f));
    Label(&badge->GetGameObject(), "Label", "Ad", h * 0.15f, UiFactory::Ink, TextAnchor::MiddleCenter, true)
        ->GetRectTransform()
        .Stretch();

    // Only looks like a button: it has no Button component and its face takes no presses, as the
    // strip's own button spans the full width.
    auto* open = Place(strip, "Open", {1, 0.5f}, {-h * 0.2f, 0}, {h * 1.5f, h * 0.56f}, {1, 0.5f});
    Image* openFace = Picture(open, "", UiFactory::Ink, 0);
    // A radius of 0.28 h is half the label's height of 0.56 h and gives round ends.
    openFace->SetSprite(Engine::UiShapes::RoundedRect(static_cast<int>(h * 0.28f)));
    openFace->SetType(Image::Type::Sliced);
    openFace->SetColor(Color(0.24f, 0.61f, 1.00f, 1));
    Label(&open->GetGameObject(), "Label", "Open", h * 0.24f, UiFactory::Paper, TextAnchor::MiddleCenter,
          true)
        ->GetRectTransform()
        .Stretch();

    root->AddComponent<DummyBanner>(button, view);
    return root;
}

GameObject* DummyAdTemplates::BuildInterstitial(GameObject* parent) {
    FullScreen ad = FullScreenAd(parent, InterstitialName, "Test interstitial", "", 190);
    GameTitle(ad.card, -90);
    // The card is 1380 high and filled closely: the mosaic ends at -920, the stars cover -948 to
    // -1012, the note -1070 to -1130, and the button begins at -1140. Making any of them taller
    // means moving its neighbours.
    TileMosaic(ad.card, {0, -620}, 200);
    Stars(ad.card, {0, -980}, 64);
    Text* note = Label(ad.card, "Note", "Free to play \u00b7 relax and match", 40, UiFactory::Muted,
                       TextAnchor::MiddleCenter);
    note->GetRectTransform().Place({0.5f, 1}, {0, -1070}, {800, 60}, {0.5f, 1});
    CallToAction(ad.card, "Play now", {0, 80});
    ad.root->AddComponent<DummyInsterstitial>(ad.timeText, ad.closeButton);
    return ad.root;
}

GameObject* DummyAdTemplates::BuildRewardedVideo(GameObject* parent) {
    FullScreen ad = FullScreenAd(parent, RewardedVideoName, "Rewarded video", "Reward in", 380);
    GameObject* card = ad.card;

    // The "video": the picture tiles on a dark screen with a play mark over them.
    auto* screen = Place(card, "Video", {0.5f, 1}, {0, -60}, {800, 700}, {0.5f, 1});
    Picture(screen, "", VideoScreen, 36);
    // Three tiles of 190 make a 570 square, centred at half the screen's height of 700, with 65
    // units free above and below.
    TileMosaic(&screen->GetGameObject(), {0, -350}, 190);
    // Created after the mosaic so that it lies over the tiles; its half-transparent disc lets them
    // show through.
    auto* play = Place(&screen->GetGameObject(), "Play", {0.5f, 0.5f}, {0, 0}, {200, 200});
    Picture(play, "", Color(0, 0, 0, 0.45f), 100);
    auto* playIcon = Place(&play->GetGameObject(), "Icon", {0.5f, 0.5f}, {8, 0}, {120, 120});
    Picture(playIcon, "IconPlay", Color::White(), 0)->SetPreserveAspect(true);

    GameTitle(card, -790);
    // The gift spans x from -394 to -306 and the text from -295 to 395, so they sit side by side
    // with 11 units between. Both end at -1118, just above the button's top at -1140.
    auto* gift = Place(card, "Gift", {0.5f, 1}, {-350, -1030}, {88, 88}, {0.5f, 1});
    Picture(gift, "IconGift", Color::White(), 0)->SetPreserveAspect(true);
    Text* reward = Label(card, "Reward", "Watch to the end to earn your reward", 36, UiFactory::Ink,
                         TextAnchor::MiddleLeft);
    reward->GetRectTransform().Place({0.5f, 1}, {50, -1030}, {690, 88}, {0.5f, 1});
    reward->SetWrap(false);
    reward->SetBestFit(true, 26);
    CallToAction(card, "Play now", {0, 80});
    ad.root->AddComponent<DummyRewardedVideo>(ad.timeText, ad.closeButton);
    return ad.root;
}

} // namespace Vesk::Advertisement
