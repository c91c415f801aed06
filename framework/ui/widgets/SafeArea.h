#pragma once
// A panel that fits itself to the screen's safe area (clear of notches and rounded corners):
// full width, and vertically the safe area less, with UseBanner, a strip at the bottom for the
// banner ad (BannerHeightPercent of the screen's height). Its anchors are set once, when it is
// created; the object must carry a RectTransform, and one without is logged and destroyed.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace Vesk {

class SafeArea : public BaseBehaviour {
public:
    static constexpr float BannerHeightPercent = 0.09f;

    bool UseBanner() const { return _useBanner; }
    // Scene setting; a change after creation fits the panel again.
    void SetUseBanner(bool useBanner);

    // Fits the panel to the screen as it is now.
    void Refresh();

protected:
    void OnCreated() override;

private:
    bool _useBanner = false;
    Engine::Ref<Engine::RectTransform> _panel;
};

} // namespace Vesk
