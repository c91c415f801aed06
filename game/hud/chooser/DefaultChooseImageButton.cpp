/*
 * Turns a press on an unlocked set's button into a changed check mark and a saved selection, with
 * the mark's active state serving as the button's own record of whether the set is selected.
 */
#include "game/hud/chooser/DefaultChooseImageButton.h"

#include "engine/core/GameObject.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"

namespace Vesk::Quillo {

bool DefaultChooseImageButton::IsChecked() const {
    Engine::Image* check = _image.Get();
    return check && check->GetGameObject().ActiveSelf();
}

void DefaultChooseImageButton::SetChecked(bool checked) {
    if (Engine::Image* check = _image.Get()) check->GetGameObject().SetActive(checked);
}

void DefaultChooseImageButton::OnInitialize(const DataPtr& data) {
    SetChecked(data && data->Selected);
}

bool DefaultChooseImageButton::OnExecute() {
    const bool checked = IsChecked();
    const auto selected = static_cast<int32_t>(ChooseImageManager::GetSelectedDatas().size());
    // The minimum only blocks taking a set out. With a minimum of 3 and 3 selected, a checked set
    // stays checked, while an unchecked one can still be added.
    if (checked && selected <= GameConfiguration::Instance().ChooseImagesAtLeastCount()) return false;
    SetChecked(!checked);
    // The manager's state is the one the draw uses; the row's copy was read for the list only.
    ChooseImageManager::GetData(Data()->AssetName)->Selected = !checked;
    ChooseImageManager::Save();
    return true;
}

} // namespace Vesk::Quillo
