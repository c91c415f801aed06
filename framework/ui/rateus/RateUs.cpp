#include "framework/ui/rateus/RateUs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/SystemInfo.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/ui/rateus/RateUsView.h"

#include <atomic>

namespace Vesk::UI {

namespace {
std::atomic<bool> launchCheckArmed{false};

void EnsureLaunchResetHook() {
    static const bool registered = [] {
        Engine::World::AddResetHook([] { launchCheckArmed = false; });
        return true;
    }();
    (void)registered;
}
} // namespace

void RateUs::Initialize() {
    EnsureLaunchResetHook();
    launchCheckArmed = true;
}

bool RateUs::IsInitialized() {
    return launchCheckArmed;
}

RateUs::RateUs(RateUsView* view, std::shared_ptr<RateUsModel> model)
    : _view(view), _model(model ? std::move(model) : std::make_shared<RateUsModel>()) {}

void RateUs::OnCreated() {
    SingletonBehaviour<RateUs>::OnCreated();
    _data = Serialization::JsonPrefs::Read<RateUsPrefsData>();
    if (RateUsView* view = _view.Get()) {
        _rateToken = view->Rate.Add([this](int rate) { OnRate(rate); });
        _laterToken = view->Later.Add([this] { OnLater(); });
        view->Active(false);
    }
    MakeGlass();
    _isTimeToOpen = false;
    if (launchCheckArmed && _data->IsAutomatic) {
        ++_data->Counter;
        SaveData();
        _isTimeToOpen = _data->Counter >= _model->RemindRating && !_data->IsAppRated;
        if (_isTimeToOpen) {
            Show();
            _data->Counter = 1;
            SaveData();
        }
    }
}

void RateUs::OnTeardown() {
    if (RateUsView* view = _view.Get()) {
        view->Rate.Remove(_rateToken);
        view->Later.Remove(_laterToken);
    }
    SingletonBehaviour<RateUs>::OnTeardown();
}

void RateUs::MakeGlass() {
    auto* rect = Engine::RectTransform::Create(std::string(GlassName), &GetGameObject());
    if (const auto* own = GetComponent<Engine::RectTransform>()) {
        rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
        rect->SetAnchoredPosition(own->AnchoredPosition());
        rect->SetSizeDelta(own->SizeDelta());
    } else {
        rect->Stretch();
    }
    Engine::GameObject* glass = &rect->GetGameObject();
    auto* image = glass->AddComponent<Engine::Image>();
    image->SetColor(_model->GlassColor);
    image->SetEnabled(false);
    auto* button = glass->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    button->SetPressedScale(1);
    // Behind the view, in front of everything else of the dialog.
    glass->GetTransform().SetAsFirstSibling();
    _glass = Engine::Ref<Engine::GameObject>(glass);
    _glassImage = Engine::Ref<Engine::Image>(image);
}

void RateUs::SetGlass(bool on) {
    if (Engine::Image* image = _glassImage.Get()) image->SetEnabled(on);
}

void RateUs::SaveData() {
    if (_data) Serialization::JsonPrefs::Save(*_data);
}

bool RateUs::IsAppRated() const {
    return _data && _data->IsAppRated;
}

std::int64_t RateUs::LastShowedTicks() const {
    return _data ? _data->Time : 0;
}

void RateUs::Show() {
    if (!IsAppRated()) OnShow();
}

void RateUs::OnShow() {
    RateUsView* view = _view.Get();
    if (view) {
        view->SetMessage(_message);
        view->SetDescription(_description);
        view->SetLaterButtonText(_laterButtonText);
        view->SetRateButtonText(_rateButtonText);
    }
    _data->Time = Engine::DeviceClock::LocalNowTicks();
    SaveData();
    SetGlass(true);
    if (view) view->Active(true);
    Showed.Raise();
}

void RateUs::OnRate(int rate) {
    SetGlass(false);
    _data->IsAppRated = true;
    SaveData();
    if (rate >= _model->MinimumRate) {
        // Only web pages are opened; a placeholder or any other kind of address opens nothing
        // and is reported by the opener.
        Engine::SystemInfo::OpenUrl(_model->GetLink());
    }
    if (RateUsView* view = _view.Get()) view->Active(false);
    Rate.Raise(rate);
}

void RateUs::OnLater() {
    _data->Counter = 1;
    SaveData();
    SetGlass(false);
    if (RateUsView* view = _view.Get()) view->Active(false);
    Later.Raise();
}

} // namespace Vesk::UI
