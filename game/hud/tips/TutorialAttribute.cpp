/*
 * Runs the part that one-time tips share. Execute checks the stored record, then hands the target
 * to the subclass's OnExecute, which can open an overlay through CreateTutorialOverlay. The tip
 * ends in OnExecuted, which writes the record before it raises Executed.
 */
#include "game/hud/tips/TutorialAttribute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/tips/TutorialPrefsData.h"

#include <algorithm>

namespace Vesk::Quillo {

TutorialAttribute::TutorialAttribute(std::string_view type, std::string_view localizationKey)
    : _type(type), _localizationKey(localizationKey) {}

TutorialAttribute::~TutorialAttribute() = default;

bool TutorialAttribute::IsRecorded() const {
    const auto record = Serialization::JsonPrefs::Read<TutorialPrefsData>();
    return std::find(record->Names.begin(), record->Names.end(), _type) != record->Names.end();
}

void TutorialAttribute::Execute(const TipTarget& data) {
    if (IsRecorded()) {
        // A recorded tip still raises Executed, because the queue moves on only when it hears that
        // event.
        OnExecuted(false);
        return;
    }
    OnExecute(data);
}

void TutorialAttribute::OnExecuted(bool shown) {
    if (shown) {
        auto record = Serialization::JsonPrefs::Read<TutorialPrefsData>();
        // The name is looked for again so that it is stored once; a repeated call with true saves
        // nothing.
        if (std::find(record->Names.begin(), record->Names.end(), _type) == record->Names.end()) {
            record->Names.push_back(_type);
            Serialization::JsonPrefs::Save(*record);
        }
    }
    Executed.Raise(shown);
}

Engine::Transform& TutorialAttribute::GetParent(Engine::Transform& transform) {
    Engine::Transform* top = &transform;
    while (Engine::Transform* parent = top->Parent())
        top = parent;
    return *top;
}

void TutorialAttribute::HoldOverlay(TutorialOverlayDecorator* overlay, Engine::Vector3 position,
                                    const std::string& text) {
    overlay->SetText(text);
    overlay->UpdateView(position);
    _overlay = overlay;
    _overlayToken = overlay->Click().Add([this] { OnOverlayClick(); });
}

void TutorialAttribute::OnOverlayClick() {
    ReleaseOverlay();
}

void TutorialAttribute::EndUnshown() {
    RestoreTargets();
    ReleaseOverlay();
    OnExecuted(false);
}

void TutorialAttribute::EndShown() {
    RestoreTargets();
    OnExecuted(true);
    // Executed's listeners have run by now, so the next tip may already be open. The qualified
    // call skips any override of OnOverlayClick, which would loop if that override calls EndShown.
    TutorialAttribute::OnOverlayClick();
}

void TutorialAttribute::ReleaseOverlay() {
    // The reference is weak: an overlay already destroyed leaves only the token to clear.
    if (TutorialOverlayDecorator* overlay = _overlay.Get()) {
        overlay->Click().Remove(_overlayToken);
        overlay->Destruct();
    }
    _overlayToken = 0;
    _overlay = nullptr;
}

Engine::Canvas* TutorialAttribute::PlayCanvas() {
    PlayHUD* view = Engine::World::FindObjectOfType<PlayHUD>(true);
    if (!view) return nullptr;
    return GetParent(view->GetTransform()).Owner().GetComponent<Engine::Canvas>();
}

std::string TutorialAttribute::LocalizedText() const {
    return Localization::LocalizationManager::Terms()[_localizationKey];
}

} // namespace Vesk::Quillo
