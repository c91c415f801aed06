#pragma once
// The start menu and the pause screen: one view whose states show either Play or Resume and
// Restart, with settings, how to play, the shop, the VIP offer and the VIP's daily gift around
// them. Play and Resume stand out at 1.1 of their size; the line under the title is one of the two
// menu terms, chosen once on the view's first frame.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/screens/DailyCollectButton.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class MenuHUD : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.MenuHUD")
    static constexpr float HighlightScale = 1.1f;

    struct Parts {
        Engine::Button* Play = nullptr;
        Engine::Button* Settings = nullptr;
        Engine::Button* HowToPlay = nullptr;
        Engine::Button* Shop = nullptr;
        Engine::Button* Vip = nullptr;
        Engine::Button* Resume = nullptr;
        Engine::Button* Restart = nullptr;
        Quillo::DailyCollectButton* DailyCollect = nullptr;
        Engine::Text* MenuText = nullptr;
    };
    explicit MenuHUD(const Parts& parts);

    // The view in the game's look, as the last child of parent.
    static MenuHUD* Build(Engine::GameObject* parent);

    Engine::Button* PlayButton() const { return _playButton.Get(); }
    Engine::Button* SettingsButton() const { return _settingsButton.Get(); }
    Engine::Button* HowToPlayButton() const { return _howToPlayButton.Get(); }
    Engine::Button* ShopButton() const { return _shopButton.Get(); }
    Engine::Button* VipButton() const { return _vipButton.Get(); }
    Engine::Button* ResumeButton() const { return _resumeButton.Get(); }
    Engine::Button* RestartButton() const { return _restartButton.Get(); }
    Quillo::DailyCollectButton* DailyCollectButton() const { return _dailyCollectButton.Get(); }
    Engine::Text* MenuText() const { return _menuText.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Button> _howToPlayButton;
    Engine::Ref<Engine::Button> _shopButton;
    Engine::Ref<Engine::Button> _vipButton;
    Engine::Ref<Engine::Button> _resumeButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Quillo::DailyCollectButton> _dailyCollectButton;
    Engine::Ref<Engine::Text> _menuText;
};

} // namespace Vesk::Quillo
