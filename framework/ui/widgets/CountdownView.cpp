/*
 * Writes the countdown's remaining time into the text each frame, if there is a text.
 */
#include "framework/ui/widgets/CountdownView.h"

#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/TimeSpanFormat.h"

namespace Vesk::UI {

Engine::Text* CountdownView::Text() const {
    return _text.Get();
}
void CountdownView::SetText(Engine::Text* text) {
    _text = text;
}

void CountdownView::OnFrame() {
    UIBaseBehaviour::OnFrame();
    Engine::Text* text = _text.Get();
    if (!text) return;
    // Read through the virtual getter, so a subclass can supply the countdown from elsewhere.
    std::shared_ptr<ICountdown> countdown = Countdown();
    text->SetText(countdown ? TimeSpanFormat::Format(countdown->TimeSpan(), _format) : std::string());
}

} // namespace Vesk::UI
