#pragma once
// One ad network in the scene: an object carrying that network's format components, listed by
// the mediating back-end in its template.
#include "framework/BaseBehaviour.h"
#include "framework/advertisement/ICustomAdvertisement.h"

namespace Vesk::Advertisement {

class AdvertisementBehaviour : public BaseBehaviour, public ICustomAdvertisement {
protected:
    AdvertisementBehaviour() = default;
};

} // namespace Vesk::Advertisement
