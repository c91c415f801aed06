#pragma once
// The button of a set that a won level unlocks: a lock with the level's number. Pressing it does
// nothing; the set comes with the win.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Text.h"
#include "game/hud/chooser/ChooseImageButton.h"

namespace Vesk::Quillo {

class LevelChooseImageButton : public ChooseImageButton {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelChooseImageButton")

    explicit LevelChooseImageButton(Engine::Text* text) : _text(text) {}

    Engine::Text* Text() const { return _text.Get(); }

protected:
    void OnInitialize(const DataPtr& data) override;
    bool OnExecute() override { return false; }

private:
    Engine::Ref<Engine::Text> _text;
};

} // namespace Vesk::Quillo
