#include "framework/ui/widgets/SafeArea.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"

namespace Vesk {

void SafeArea::OnCreated() {
    BaseBehaviour::OnCreated();
    _panel = GetComponent<Engine::RectTransform>();
    if (!_panel) {
        Engine::Log::Error(Engine::Format("SafeArea: {0} has no RectTransform; the object is destroyed.",
                                          GetGameObject().Name()));
        Engine::Destroy(&GetGameObject());
        return;
    }
    // Only the authoring editor fits again every frame; on a device the screen does not change.
    Refresh();
}

void SafeArea::SetUseBanner(bool useBanner) {
    _useBanner = useBanner;
    if (_panel) Refresh();
}

void SafeArea::Refresh() {
    Engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    const Engine::Vector2 screen = Engine::Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float banner = _useBanner ? BannerHeightPercent * screen.y : 0;
    // Full width; from the top of the banner strip to the top of the safe area.
    const Engine::Rect area(0, safe.y + banner, screen.x, safe.height - banner);
    panel->SetAnchors({area.x / screen.x, area.y / screen.y},
                      {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

} // namespace Vesk
