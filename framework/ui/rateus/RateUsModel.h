#pragma once
// The authored settings of the rate dialog. A new model has the defaults below; the store links
// are placeholders until the game's asset sets them. Only the Google Play link is opened: it is
// the desktop and Android store page alike.
#include "engine/core/Math.h"

#include <string>

namespace Vesk::UI {

class RateUsModel {
public:
    Engine::Color GlassColor = Engine::Color(0, 0, 0, 1);
    // Ratings from this many stars on open the store page.
    int MinimumRate = 4;
    float MessageCloseTime = 3; // kept for the asset; the dialog does not read it
    // Launches counted before the automatic check opens the dialog.
    int RemindRating = 10;
    std::string AppleStoreLink = "[Your application Apple store link]"; // kept for the asset
    std::string GooglePlaylink = "[Your application Google store link]";

    // The store page: GooglePlaylink without the white space around it.
    std::string GetLink() const {
        constexpr const char* space = " \t\r\n\f\v";
        const size_t first = GooglePlaylink.find_first_not_of(space);
        if (first == std::string::npos) return {};
        return GooglePlaylink.substr(first, GooglePlaylink.find_last_not_of(space) - first + 1);
    }
};

} // namespace Vesk::UI
