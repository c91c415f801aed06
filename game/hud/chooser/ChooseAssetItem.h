#pragma once
// One preview tile of a chooser row: the tile's own image takes the set's background colour and
// its picture image shows one of the set's pictures.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Image.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Vesk::Quillo {

class ChooseAssetItem : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChooseAssetItem")

    // image: the template's picture, a child of the tile.
    explicit ChooseAssetItem(Engine::Image* image) : _image(image) {}

    void Initialize(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color);

    Engine::Image* Image() const { return _image.Get(); }

private:
    Engine::Ref<Engine::Image> _image;
};

} // namespace Vesk::Quillo
