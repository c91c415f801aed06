#pragma once
// The button at the right of a chooser row, one kind per way a picture set unlocks (the set's
// current type names the kind, and the kind's template bears the same name). Initialize hands it
// the row's set state; a press of its button runs the kind's OnExecute and raises Executed with
// what it answered.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/data/pictures/ChooseImageData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vesk::Quillo {

class ChooseImageButton : public UI::UIBaseBehaviour {
public:
    using DataPtr = std::shared_ptr<ChooseImageData>;

    // The button and whether its press did anything.
    Engine::Event<ChooseImageButton*, bool> Executed;

    const DataPtr& Data() const { return _data; }
    Engine::Button* Button() const { return _button.Get(); }

    void Initialize(DataPtr data);

    // A set's Amount as a whole number (the level that unlocks it, the videos still due); nothing
    // when it holds no number.
    static std::optional<int32_t> AmountAsInteger(const std::string& amount);

protected:
    ChooseImageButton() = default;

    void OnCreated() override;
    void OnTeardown() override;

    virtual void OnInitialize(const DataPtr& data) = 0;
    virtual bool OnExecute() = 0;

private:
    void Button_Click();

    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _clickToken = 0;
    DataPtr _data;
};

} // namespace Vesk::Quillo
