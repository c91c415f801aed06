#include "framework/advertisement/DummyAdTimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vesk::Advertisement {

std::string DummyAdTimeText::Format(float time) {
    // The countdown steps a hair below zero on its last frame; that frame still reads 00:00.
    if (!(time > 0)) time = 0;
    const int minutes = std::max(0, static_cast<int>(std::floor(time / 60)));
    const int seconds = std::max(0, static_cast<int>(std::floor(time)) % 60);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

} // namespace Vesk::Advertisement
