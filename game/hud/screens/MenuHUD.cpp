#include "game/hud/screens/MenuHUD.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/ShineEffect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/hud/popups/HudTerms.h"
#include "game/hud/popups/HudWidgets.h"

#include <string>

namespace Vesk::Quillo {

namespace {

using HudWidgets::Term;

using Engine::Vector2;

Engine::Button* BigButton(Engine::GameObject* parent, const std::string& name, std::string_view term,
                          Engine::UiFactory::ButtonColor colour, float y) {
    Engine::Button* button = Engine::UiFactory::CreateButton(parent, name, Term(term), colour, {560, 170});
    button->GetComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {0, y}, {560, 170});
    return button;
}

void Place(Engine::Component* widget, Vector2 anchor, Vector2 position, float size) {
    widget->GetComponent<Engine::RectTransform>()->Place(anchor, position, {size, size});
}

} // namespace

MenuHUD::MenuHUD(const Parts& parts)
    : _playButton(parts.Play), _settingsButton(parts.Settings), _howToPlayButton(parts.HowToPlay),
      _shopButton(parts.Shop), _vipButton(parts.Vip), _resumeButton(parts.Resume),
      _restartButton(parts.Restart), _dailyCollectButton(parts.DailyCollect), _menuText(parts.MenuText) {}

void MenuHUD::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    const Engine::Vector3 highlighted(HighlightScale, HighlightScale, HighlightScale);
    for (Engine::Button* button : {_playButton.Get(), _resumeButton.Get()})
        if (button) Extensions::TransformExtension::SetScale(button->GetTransform(), highlighted);
}

void MenuHUD::OnFirstFrame() {
    UI::UIBaseBehaviour::OnFirstFrame();
    if (Engine::Text* text = _menuText.Get())
        text->SetText(Term(Engine::Format(HudTerms::MenuTextFormat, Engine::Random::Range(1, 3))));
}

MenuHUD* MenuHUD::Build(Engine::GameObject* parent) {
    auto* root = Engine::RectTransform::Create("MenuHUD", parent);
    root->Stretch();
    Engine::GameObject* view = &root->GetGameObject();
    auto* backdrop = Engine::RectTransform::Create("Background", view);
    backdrop->Stretch();
    auto* background = backdrop->GetGameObject().AddComponent<Engine::Image>();
    background->SetSprite(Engine::UiFactory::InterfaceSprite("Background"));

    // The title on its ribbon, the menu line under it.
    auto* logo = Engine::UiFactory::CreatePanel(view, "Logo", {760, 260}, "PanelHeader");
    logo->GetRectTransform().Place({0.5f, 1}, {0, -420}, {760, 260});
    Engine::Text* title =
        HudWidgets::Label(&logo->GetGameObject(), "Title", "Quillo", 150, Engine::UiFactory::Paper);
    title->SetBold(true);
    title->GetRectTransform().Stretch({40, 50}, {-40, -30});
    auto* bubble = Engine::UiFactory::CreatePanel(view, "MenuTextPanel", {860, 150}, "PanelDark");
    bubble->GetRectTransform().Place({0.5f, 1}, {0, -660}, {860, 150});
    Parts parts;
    parts.MenuText =
        HudWidgets::Label(&bubble->GetGameObject(), "MenuText", "", 52, Engine::UiFactory::Paper);
    parts.MenuText->GetRectTransform().Stretch({40, 10}, {-40, -10});

    parts.Play = BigButton(view, "Play", HudTerms::Play, Engine::UiFactory::ButtonColor::Green, -60);
    parts.Resume = BigButton(view, "Resume", HudTerms::Resume, Engine::UiFactory::ButtonColor::Green, -60);
    parts.Restart =
        BigButton(view, "Restart", HudTerms::Restart, Engine::UiFactory::ButtonColor::Orange, -290);
    for (Engine::Button* pop : {parts.Play, parts.Resume}) {
        auto* tweener = pop->GetGameObject().AddComponent<Tweener::ScaleTweener>();
        tweener->SetDuration(0.3f);
        tweener->SetEase(Engine::Ease::OutBack);
    }

    // The top bar: the VIP offer and its daily gift on the left, the settings on the right.
    parts.Settings = HudWidgets::RoundButton(view, "Settings", "IconSettings", "Blue", 150);
    Place(parts.Settings, {1, 1}, {-110, -120}, 150);
    parts.Vip = HudWidgets::RoundButton(view, "Vip", "IconCrown", "Orange", 150, Term(HudTerms::Vip));
    Place(parts.Vip, {0, 1}, {110, -120}, 150);

    Engine::Button* gift = HudWidgets::RoundButton(view, "DailyCollect", "IconGift", "Green", 150);
    Place(gift, {0, 1}, {300, -120}, 150);
    gift->GetGameObject().AddComponent<Engine::ShineEffect>();
    Engine::Text* collect =
        HudWidgets::Label(&gift->GetGameObject(), "Text", "", 40, Engine::UiFactory::Paper);
    collect->SetBold(true);
    collect->GetRectTransform().Place({0.5f, 0}, {0, -30}, {260, 60});
    Engine::Text* countdown =
        HudWidgets::Label(&gift->GetGameObject(), "Countdown", "", 40, Engine::UiFactory::Paper);
    countdown->SetBold(true);
    countdown->GetRectTransform().Place({0.5f, 0}, {0, -30}, {260, 60});
    parts.DailyCollect = gift->GetGameObject().AddComponent<Quillo::DailyCollectButton>(collect, countdown);

    // The bottom row: how to play and the shop.
    parts.HowToPlay =
        HudWidgets::RoundButton(view, "HowToPlay", "IconQuestion", "Blue", 170, Term(HudTerms::HowToPlay));
    Place(parts.HowToPlay, {0.5f, 0}, {-200, 300}, 170);
    parts.Shop = HudWidgets::RoundButton(view, "Shop", "IconShop", "Orange", 170, Term(HudTerms::Shop));
    Place(parts.Shop, {0.5f, 0}, {200, 300}, 170);

    return view->AddComponent<MenuHUD>(parts);
}

} // namespace Vesk::Quillo
