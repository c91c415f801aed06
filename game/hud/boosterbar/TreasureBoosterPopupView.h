#pragma once
// The popup that shows a booster won from the treasure chest: the reward kind's icon (from the
// reward icons asset) and "+" with the amount. The play screen opens it after opening the chest,
// with (the amount won, the LevelRewardType).
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/hud/popups/EarnItemPopupView.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class TreasureBoosterPopupView : public EarnItemPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TreasureBoosterPopupView")

    static constexpr std::string_view CountPrefix = "+";

    struct Parts {
        Engine::Button* Close = nullptr;
        Engine::GameObject* StarBurst = nullptr;
        Engine::Text* Text = nullptr;
        Engine::Image* Image = nullptr;
        Engine::Text* Count = nullptr;
    };
    explicit TreasureBoosterPopupView(const Parts& parts)
        : EarnItemPopupView(parts.Close, parts.StarBurst), _text(parts.Text), _image(parts.Image),
          _count(parts.Count) {}

    // parameters[0]: the amount won (an integer); parameters[1]: its LevelRewardType. Fewer
    // parameters, or others, are a caller's error (std::invalid_argument, std::bad_any_cast).
    void Initialize(std::vector<std::any> parameters) override;

    std::string Text() const;
    void SetText(std::string text);
    Engine::Image* Image() const { return _image.Get(); }
    Engine::Text* CountText() const { return _count.Get(); }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _count;
};

} // namespace Vesk::Quillo
