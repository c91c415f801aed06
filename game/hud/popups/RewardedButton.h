#pragma once
// A button that plays a rewarded video: locked (not interactable, lock image shown) with a
// countdown of the configuration's RewardedButtonInterval seconds, started again each time it
// runs out, until the ad layer has a video ready; then unlocked for good. The countdown text goes
// on while no video is ready, even once unlocked.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <functional>

namespace Vesk::Quillo {

class RewardedButton : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RewardedButton")

    // text: the countdown; image: the lock. Either may be missing.
    RewardedButton(Engine::Text* text, Engine::Image* image) : _text(text), _image(image) {}

    Engine::Event<> Click;

    // Whether a video is ready: the ad layer's answer unless a test puts its own look in.
    using ReadyProbe = std::function<bool()>;
    void SetReadyProbe(ReadyProbe probe) { _ready = std::move(probe); }

    bool IsLocked() const { return _locked; }
    float Value() const { return _value; }
    float Interval() const { return _interval; }
    Engine::Button* Button() const { return _button.Get(); }
    Engine::Text* Text() const { return _text.Get(); }
    Engine::Image* Image() const { return _image.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnTeardown() override;

private:
    bool IsVideoReady() const;
    void Lock();
    void Unlock();
    void ShowSeconds(float seconds);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;
    float _interval = 0;
    float _value = 0;
    bool _locked = false;
    ReadyProbe _ready;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::Quillo
