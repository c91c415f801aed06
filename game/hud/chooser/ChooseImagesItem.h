#pragma once
// One row of the picture-set chooser: the set's preview tiles (ChooseAssetItem, one per preview
// position of the authored set, tinted with its background colour) and, at the right, the button
// that the set's current type names (ChooseImageButton).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/chooser/ChooseImageButton.h"

#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class ChooseImagesItem : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChooseImagesItem")
    static constexpr std::string_view TileTemplate = "ChooseAssetItem";

    // imageContainer: where the preview tiles go; buttonContainer: where the row button goes.
    ChooseImagesItem(Engine::GameObject* imageContainer, Engine::GameObject* buttonContainer)
        : _imageContainer(imageContainer), _buttonContianer(buttonContainer) {}

    // Nothing until the button is made.
    ChooseImageButton* ChooseButton() const { return _chooseButton.Get(); }
    Engine::GameObject* ImageContainer() const { return _imageContainer.Get(); }

    // CreateSprites, then CreateButton.
    void Initialize(const std::shared_ptr<ChooseImageData>& data);
    void CreateSprites(const std::shared_ptr<ChooseImageData>& data);
    void CreateButton(const std::shared_ptr<ChooseImageData>& data);

private:
    Engine::Ref<Engine::GameObject> _imageContainer;
    Engine::Ref<Engine::GameObject> _buttonContianer;
    Engine::Ref<ChooseImageButton> _chooseButton;
};

} // namespace Vesk::Quillo
