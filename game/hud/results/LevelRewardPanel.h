#pragma once
// One kind of reward a won level pays, counted under the reward bar: its icon and "+<count>".
// Each reveal of that kind on the bar adds one and gives the panel a quick squeeze (Hint).
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

class LevelRewardPanel : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelRewardPanel")
    static constexpr std::string_view CountPrefix = "+";
    static constexpr float HintScale = 0.8f;
    static constexpr float HintSeconds = 0.1f;

    LevelRewardPanel(Engine::Image* icon, Engine::Text* text) : _icon(icon), _text(text) {}

    Engine::Image* Icon() const { return _icon.Get(); }
    Engine::Text* Text() const { return _text.Get(); }
    int32_t Count() const { return _count; }
    void SetCount(int32_t count);

    // Squeezes the panel to 80 % and back. A hint that is still playing is left to finish, so
    // quick reveals overlap rather than cut one another short.
    void Hint();

protected:
    void OnTeardown() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _text;
    int32_t _count = 0;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
