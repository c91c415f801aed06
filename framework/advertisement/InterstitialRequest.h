#pragma once
// An interstitial asked for by the game: a payload the ad layer never reads (the game passes a
// text naming the occasion) and the callback run once the ad has ended, however it ended.
// Fixed at construction; shared between the caller and the back-end showing it, so the caller
// may drop its handle as soon as it has asked.
//
//   ads->ShowInterstitial(std::make_shared<InterstitialRequest>(std::string("LevelEnd"), [] { Next(); }));
#include <any>
#include <functional>
#include <memory>

namespace Vesk::Advertisement {

class InterstitialRequest {
public:
    using Callback = std::function<void()>;

    explicit InterstitialRequest(std::any data = {}, Callback completed = {})
        : _data(std::move(data)), _completed(std::move(completed)) {}

    const std::any& Data() const { return _data; }
    // May be empty.
    const Callback& Completed() const { return _completed; }

private:
    std::any _data;
    Callback _completed;
};

// How requests travel through the ad layer; nullptr where an outcome comes without a request.
using InterstitialRequestPtr = std::shared_ptr<const InterstitialRequest>;

} // namespace Vesk::Advertisement
