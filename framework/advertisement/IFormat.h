#pragma once
// One ad format of one network (its banner, its interstitial or its rewarded video). T is the
// format's own interface; every event passes the format itself, failures with the network's text.
#include "engine/core/Event.h"

#include <string>

namespace Vesk::Advertisement {

template <class T> class IFormat {
public:
    virtual ~IFormat() = default;

    Engine::Event<T&> Loaded;
    Engine::Event<T&> Opened;
    Engine::Event<T&, const std::string&> LoadFailed;
    Engine::Event<T&, const std::string&> ShowFailed;

    virtual void LoadAd() = 0;
};

} // namespace Vesk::Advertisement
