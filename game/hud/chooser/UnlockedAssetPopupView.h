#pragma once
// The picture-set-unlocked popup: the new set's preview cards under the earn popup's star burst,
// and a button that leads to the chooser (the opener listens to CustomizeButton).
//
// Initialize({set index}) or Initialize({set index, show customize}): the cards take the set's
// background colour and show its preview pictures in order (a card beyond the previews shows
// none); with the second parameter the customize button is shown or hidden, otherwise it keeps
// its authored state.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "game/hud/popups/EarnItemPopupView.h"

#include <any>
#include <vector>

namespace Vesk::Quillo {

class UnlockedAssetPopupView : public EarnItemPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.UnlockedAssetPopupView")

    struct Parts {
        Engine::Button* Close = nullptr;
        Engine::GameObject* StarBurst = nullptr;
        Engine::Button* Customize = nullptr;
        std::vector<Engine::Image*> Items; // the preview cards; each card's first child shows a picture
    };
    explicit UnlockedAssetPopupView(const Parts& parts);

    Engine::Button* CustomizeButton() const { return _customizeButton.Get(); }
    const std::vector<Engine::Ref<Engine::Image>>& Items() const { return _items; }

    // Parameter 0: the set index (32-bit integer); optional parameter 1 (bool): show customize.
    // Anything else as parameter 0 throws std::invalid_argument.
    void Initialize(std::vector<std::any> parameters) override;

private:
    Engine::Ref<Engine::Button> _customizeButton;
    std::vector<Engine::Ref<Engine::Image>> _items;
};

} // namespace Vesk::Quillo
