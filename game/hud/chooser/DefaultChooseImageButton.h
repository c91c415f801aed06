#pragma once
// The button of an unlocked set: its check mark shows whether the set takes part in the draw of
// the set a level shows. A press selects or deselects it, but never leaves fewer sets selected
// than the configured minimum (ChooseImagesAtLeastCount): a selected set can be taken out only
// while more than that many are selected. Each change is saved at once.
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Image.h"
#include "game/hud/chooser/ChooseImageButton.h"

namespace Vesk::Quillo {

class DefaultChooseImageButton : public ChooseImageButton {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.DefaultChooseImageButton")

    // image: the check mark.
    explicit DefaultChooseImageButton(Engine::Image* image) : _image(image) {}

    bool IsChecked() const;

protected:
    void OnInitialize(const DataPtr& data) override;
    bool OnExecute() override;

private:
    void SetChecked(bool checked);

    Engine::Ref<Engine::Image> _image;
};

} // namespace Vesk::Quillo
