#pragma once
// A rewarded video asked for by the game: the payload naming what the video pays for (passed on
// untouched; analytics reads it), a gain the ad layer carries without reading, and the callbacks
// for a paid and an unpaid ending. Fixed at construction; shared between the caller and the
// back-end showing it.
//
//   ads->ShowRewardedVideo(std::make_shared<RewardRequest>(data, 1.f, [] { Grant(); }));
#include <any>
#include <functional>
#include <memory>

namespace Vesk::Advertisement {

class RewardRequest {
public:
    using Callback = std::function<void()>;

    explicit RewardRequest(std::any data = {}, float gain = 0, Callback succeed = {}, Callback failed = {})
        : _data(std::move(data)), _gain(gain), _succeed(std::move(succeed)), _failed(std::move(failed)) {}

    const std::any& Data() const { return _data; }
    float Gain() const { return _gain; }
    // Each may be empty.
    const Callback& Succeed() const { return _succeed; }
    const Callback& Failed() const { return _failed; }

private:
    std::any _data;
    float _gain;
    Callback _succeed;
    Callback _failed;
};

// How requests travel through the ad layer; nullptr where an outcome comes without a request.
using RewardRequestPtr = std::shared_ptr<const RewardRequest>;

} // namespace Vesk::Advertisement
