#pragma once
// A text that shows, every frame, the time left on a countdown in its format ("hh\:mm\:ss" by
// default; see TimeSpanFormat), or nothing while it has no countdown.
#include "engine/core/Ref.h"
#include "framework/timers/ICountdown.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace Vesk::UI {

class CountdownView : public UIBaseBehaviour {
public:
    static constexpr const char* DefaultFormat = "hh\\:mm\\:ss";

    virtual std::shared_ptr<ICountdown> Countdown() const { return _countdown; }
    virtual void SetCountdown(std::shared_ptr<ICountdown> countdown) { _countdown = std::move(countdown); }

    const std::string& Format() const { return _format; }
    void SetFormat(std::string format) { _format = std::move(format); }
    // Scene wiring: the text it writes.
    Engine::Text* Text() const;
    void SetText(Engine::Text* text);

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::Text> _text;
    std::string _format = DefaultFormat;
    std::shared_ptr<ICountdown> _countdown;
};

} // namespace Vesk::UI
