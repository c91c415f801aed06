/*
 * Builds the game's rate dialog in code and puts a wait before two of the base dialog's steps. The
 * registered template function makes the rectangle, the panel and then the dialog that holds the
 * panel. Once created, the dialog takes its texts from the localization terms. Its show and rate
 * steps each start a coroutine that calls the base step when the wait ends.
 */
#include "framework/ui/rateus/RateUsEx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "framework/ui/rateus/RateUsView.h"
#include "framework/utilities/CoroutineUtil.h"

namespace Vesk::UI {

// Each call makes a new model; MinimumRate and RemindRating keep their defaults, 4 stars and 10
// launches.
std::shared_ptr<RateUsModel> RateUsEx::GameModel() {
    auto model = std::make_shared<RateUsModel>();
    model->GlassColor = Engine::Color(0, 0, 0, 0.6f);
    model->GooglePlaylink = std::string(StoreLink);
    return model;
}

void RateUsEx::RegisterTemplate() {
    // The local static runs its initializer once, so later calls register nothing.
    static const bool registered = [] {
        Engine::Templates::Register(std::string(TemplateName), &RateUsEx::Build);
        return true;
    }();
    (void)registered;
}

Engine::GameObject* RateUsEx::Build(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create(std::string(TemplateName), parent);
    Engine::GameObject* object = &rect->GetGameObject();
    if (parent) {
        rect->Stretch();
    } else {
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::CanvasScaler>();
        object->AddComponent<Engine::GraphicRaycaster>();
    }
    // The panel comes first because the dialog's constructor takes it.
    RateUsView* view = RateUsView::Build(object);
    // The pop-in starts as the panel appears, after the opening wait.
    if (auto* tweener = view->GetComponent<Tweener::ScaleTweener>()) tweener->SetDelay(OpenDelay);
    object->AddComponent<RateUsEx>(view, GameModel());
    return object;
}

void RateUsEx::OnCreated() {
    RateUs::OnCreated();
    auto& terms = Localization::LocalizationManager::Terms();
    SetMessage(terms[TitleTerm]);
    SetDescription(terms[ThanksTerm]);
    SetLaterButtonText(terms[LaterTerm]);
    SetRateButtonText(terms[SubmitTerm]);
}

void RateUsEx::OnShow() {
    RateUsView* view = View();
    if (view) view->GetTransform().SetLocalScale(Engine::Vector3(OpeningScale, OpeningScale, OpeningScale));
    // The wait does not block: the scale to 1 is asked for at once, and the tweener's equal delay
    // holds the pop-in back until the base step runs.
    StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(OpenDelay, [this] { RateUs::OnShow(); }));
    if (view) Extensions::TransformExtension::SetScale(view->GetTransform(), Engine::Vector3(1, 1, 1));
}

void RateUsEx::OnRate(int rate) {
    // rate is captured by value, since the parameter is gone when the wait ends.
    StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(CloseDelay, [this, rate] { RateUs::OnRate(rate); }));
}

} // namespace Vesk::UI
