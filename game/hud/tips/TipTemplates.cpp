#include "game/hud/tips/TipTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "game/hud/tips/BoosterTutorialOverlay.h"
#include "game/hud/tips/EmptyTutorialOverlay.h"
#include "game/hud/tips/ItemTutorialOverlay.h"
#include "game/hud/tips/WarningTutorialOverlay.h"

#include <array>
#include <string>

namespace Vesk::Quillo::TipTemplates {

namespace {

using Engine::Vector2;

// Canvas units of the reference layout.
constexpr float VeilReach = 4000; // wide and tall enough for any screen around the canvas
constexpr float BubbleHeight = 300;
constexpr float BubbleMargin = 0.05f; // of the screen's width, each side
constexpr Vector2 ArrowSize{84, 52};
constexpr Engine::Color VeilTint(1, 1, 1, 0.8f);
// The glow's sprite is half again the button's height: its ring sits just around the button.
constexpr float GlowReach = 1.5f;

// Where a kind's bubble stands: above its target (the arrow pointing down) or below it.
struct BubblePlace {
    bool Above = true;
    float Gap = 0; // from the target's centre to the near edge of the bubble
};
// A tile's centre is about half a cell (55 to 80 units) from its edge.
constexpr BubblePlace OverTiles{true, 125};
constexpr BubblePlace UnderLights{false, 110};
// A booster button is about 200 units tall.
constexpr BubblePlace OverButton{true, 170};

// The veil over the board, drawn in the world so the lifted targets can stand over it.
void AddVeil(Engine::GameObject* parent) {
    auto* veil = Engine::GameObject::Create("Veil", parent);
    auto* renderer = veil->AddComponent<Engine::SpriteRenderer>();
    std::shared_ptr<Engine::Sprite> glass = Engine::Sprite::Load("Glass");
    renderer->SetSprite(glass);
    renderer->SetColor(VeilTint);
    renderer->SetSortingOrder(VeilOrder);
    const float size = glass ? glass->Size().x : 1.f;
    veil->GetTransform().SetLocalScale(Engine::Vector3(VeilReach / size, VeilReach / size, 1));
}

// The common bubble: a full-screen tap target with the veil, and the bubble with its arrow.
TutorialOverlay* BuildBubble(Engine::GameObject* parent, const std::string& name, BubblePlace place,
                             bool withVeil) {
    auto* root = Engine::RectTransform::Create(name, parent);
    root->Stretch();
    Engine::GameObject* object = &root->GetGameObject();
    auto* catcher = object->AddComponent<Engine::Image>();
    catcher->SetColor(Engine::Color(0, 0, 0, 0));
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    button->SetPressedScale(1);
    if (withVeil) AddVeil(object);

    // The pivot carries the bubble at the target's height across the whole width.
    auto* pivot = Engine::RectTransform::Create("Pivot", object);
    pivot->SetAnchors({0, 0.5f}, {1, 0.5f});
    pivot->SetSizeDelta({0, 0});
    pivot->SetAnchoredPosition({0, 0});

    auto* bubble = Engine::RectTransform::Create("Bubble", &pivot->GetGameObject());
    bubble->SetAnchors({BubbleMargin, 0.5f}, {1 - BubbleMargin, 0.5f});
    bubble->SetPivot({0.5f, place.Above ? 0.f : 1.f});
    bubble->SetSizeDelta({0, BubbleHeight});
    bubble->SetAnchoredPosition({0, place.Above ? place.Gap : -place.Gap});
    auto* panel = bubble->GetGameObject().AddComponent<Engine::Image>();
    panel->SetSprite(Engine::UiFactory::InterfaceSprite("SpeechBubble"));
    panel->SetType(Engine::Image::Type::Sliced);
    panel->SetRaycastTarget(false);
    Engine::Text* text = Engine::UiFactory::CreateText(&bubble->GetGameObject(), "Text", "", 46);
    text->SetWrap(true);
    text->SetBestFit(true, 28);
    text->SetRaycastTarget(false);
    text->GetRectTransform().Stretch({48, 40}, {-48, -34});

    auto* arrow = Engine::RectTransform::Create("Arrow", &pivot->GetGameObject());
    const float arrowY = place.Gap - ArrowSize.y * 0.5f + 8; // tucked under the bubble's rim
    arrow->Place({0.5f, 0.5f}, {0, place.Above ? arrowY : -arrowY}, ArrowSize);
    if (!place.Above) arrow->GetTransform().SetLocalRotationZ(180);
    auto* arrowImage = arrow->GetGameObject().AddComponent<Engine::Image>();
    arrowImage->SetSprite(Engine::UiFactory::InterfaceSprite("SpeechArrow"));
    arrowImage->SetRaycastTarget(false);

    TutorialOverlay::Parts parts;
    parts.Text = text;
    parts.Popup = bubble;
    parts.Pivot = &pivot->GetGameObject();
    parts.Arrow = &arrow->GetGameObject();
    parts.PivotY = place.Above ? 0.f : 1.f;
    parts.IsClosedOutside = true;
    if (name == EmptyTutorialOverlay::ShortTypeName())
        return object->AddComponent<EmptyTutorialOverlay>(parts);
    return object->AddComponent<TutorialOverlay>(parts);
}

template <class T, const BubblePlace& Place> Engine::GameObject* BuildOverlay(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create(std::string(T::ShortTypeName()), parent);
    root->Stretch();
    TutorialOverlay* bubble = BuildBubble(&root->GetGameObject(), "TutorialOverlay", Place, true);
    root->GetGameObject().AddComponent<T>(bubble);
    return &root->GetGameObject();
}

Engine::GameObject* BuildEmpty(Engine::GameObject* parent) {
    return &BuildBubble(parent, std::string(EmptyTutorialOverlay::ShortTypeName()), OverTiles, true)
                ->GetGameObject();
}

// A ring of light a little wider than the button, on a canvas of its own over the lifted button.
// Its rectangle is one unit of its parent's space, so its scale is the button's height there.
Engine::GameObject* BuildGlow(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create(std::string(BoosterTutorialGlow::ShortTypeName()), parent);
    rect->Place({0.5f, 0.5f}, {0, 0}, {GlowReach, GlowReach});
    auto* canvas = rect->GetGameObject().AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(GlowOrder);
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(Engine::UiFactory::InterfaceSprite("BoosterGlow"));
    image->SetRaycastTarget(false);
    rect->GetGameObject().AddComponent<BoosterTutorialGlow>();
    return &rect->GetGameObject();
}

const std::array<Engine::Templates::Entry, 5> Table{{
    {ItemTutorialOverlay::ShortTypeName(), &BuildOverlay<ItemTutorialOverlay, OverTiles>},
    {BoosterTutorialOverlay::ShortTypeName(), &BuildOverlay<BoosterTutorialOverlay, OverButton>},
    {WarningTutorialOverlay::ShortTypeName(), &BuildOverlay<WarningTutorialOverlay, UnderLights>},
    {EmptyTutorialOverlay::ShortTypeName(), &BuildEmpty},
    {BoosterTutorialGlow::ShortTypeName(), &BuildGlow},
}};

} // namespace

void Register() {
    Engine::Templates::RegisterAll(Table, true);
}

} // namespace Vesk::Quillo::TipTemplates
