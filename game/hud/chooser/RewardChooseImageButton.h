#pragma once
// The button of a set that videos unlock: a video with the number still due. A press shows a
// rewarded video for the set straight through the ad manager (not through the end-of-level ad
// rules), or does nothing when no video is ready. Each video watched to its end lowers the count;
// the last one unlocks the set. The outcome goes out as a ChooseImageRewardedMessage.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Text.h"
#include "game/data/pictures/AssetName.h"
#include "game/hud/chooser/ChooseImageButton.h"

namespace Vesk::Quillo {

class RewardChooseImageButton : public ChooseImageButton {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.RewardChooseImageButton")
    static constexpr float VideoGain = 1;

    explicit RewardChooseImageButton(Engine::Text* text) : _text(text) {}

    Engine::Text* Text() const { return _text.Get(); }

    // What a video watched to its end for the set does; the row may be gone by then.
    static void RewardedVideoWatched(AssetName name);

protected:
    void OnInitialize(const DataPtr& data) override;
    bool OnExecute() override;

private:
    Engine::Ref<Engine::Text> _text;
};

} // namespace Vesk::Quillo
