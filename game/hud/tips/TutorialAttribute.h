#pragma once
// A one-time tip, attached to the class it explains (an item kind, a booster, the warning grid).
// Execute shows it unless the player has seen it already; it ends by raising Executed, with true
// when it was shown and tapped away, which records it in TutorialPrefsData so that it never shows
// again. A tip speaks through an overlay made from the template named after the overlay class.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "game/hud/tips/TipTarget.h"
#include "game/hud/tips/TutorialOverlayDecorator.h"

#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Vesk::Quillo {

class TutorialAttribute {
public:
    // The tip ended: true when it was shown (and so recorded), false when it was not.
    Engine::Event<bool> Executed;

    TutorialAttribute(const TutorialAttribute&) = delete;
    TutorialAttribute& operator=(const TutorialAttribute&) = delete;
    virtual ~TutorialAttribute();

    // The short class name that records the tip as shown.
    std::string_view Type() const { return _type; }
    // The term of the tip's text.
    std::string_view LocalizationKey() const { return _localizationKey; }
    // Ends at once as not shown when the tip is recorded already; shows it otherwise.
    void Execute(const TipTarget& data);
    // Whether the player has seen this tip (read from the store afresh).
    bool IsRecorded() const;

    TutorialOverlayDecorator* Overlay() const { return _overlay.Get(); }

protected:
    TutorialAttribute(std::string_view type, std::string_view localizationKey);

    // The topmost ancestor of transform (itself without a parent).
    virtual Engine::Transform& GetParent(Engine::Transform& transform);
    // Opens the overlay of class T under the canvas, pointing at position; nothing while one is open.
    template <class T>
    void CreateTutorialOverlay(Engine::Canvas* canvas, Engine::Vector3 position, const std::string& text);
    // The base releases the overlay.
    virtual void OnOverlayClick();
    virtual void OnExecute(const TipTarget& data) = 0;

    // Records a shown tip, then raises Executed.
    void OnExecuted(bool shown);
    void ReleaseOverlay();
    // Puts back what the tip lifted over its overlay; nothing for a tip that lifts nothing.
    virtual void RestoreTargets() {}
    // Ends as not shown: the targets back in place, the overlay released.
    void EndUnshown();
    // Dismissed: the targets back in place, recorded as shown, then the overlay released.
    void EndShown();
    // The canvas the play screen draws on, or null when there is no play screen.
    Engine::Canvas* PlayCanvas();
    std::string LocalizedText() const;

private:
    void HoldOverlay(TutorialOverlayDecorator* overlay, Engine::Vector3 position, const std::string& text);

    std::string _type;
    std::string _localizationKey;
    Engine::Ref<TutorialOverlayDecorator> _overlay;
    Engine::EventToken _overlayToken = 0;
};

template <class T>
void TutorialAttribute::CreateTutorialOverlay(Engine::Canvas* canvas, Engine::Vector3 position,
                                              const std::string& text) {
    if (_overlay || !canvas) return;
    T* overlay = Engine::Templates::Instantiate<T>(std::string(T::ShortTypeName()), &canvas->GetGameObject());
    if (overlay) HoldOverlay(overlay, position, text);
}

} // namespace Vesk::Quillo
