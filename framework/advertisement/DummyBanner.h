#pragma once
// The fake banner along the bottom of the screen. Its view keeps its width and takes the banner
// share of the screen's height, the strip the safe-area fitting keeps free for a banner; a tap
// on it raises Click.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/SafeArea.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Vesk::Advertisement {

class DummyBanner : public UI::UIBaseBehaviour {
public:
    // The banner's height as a share of the screen's height in pixels: the strip that panels
    // fitted to the safe area keep free.
    static constexpr float HeightShare = SafeArea::BannerHeightPercent;

    // button and view are the template's parts; the view is measured in screen pixels.
    DummyBanner(Engine::Button* button, Engine::RectTransform* view);

    Engine::Event<> Click;

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _view;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::Advertisement
