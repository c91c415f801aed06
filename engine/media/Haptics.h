#pragma once
// Haptic feedback on desktop: a rumble on the first game controller (or other haptic device)
// that can rumble. Without one, a feedback is only written to the debug log. Every request is
// kept in Records() so tests can tell what the game asked for.
#include "engine/media/HapticKind.h"

#include <vector>

namespace Engine {

struct HapticRecord {
    HapticKind Kind = HapticKind::Selection;
    bool Delivered = false; // a device rumbled
    bool operator==(const HapticRecord&) const = default;
};

class Haptics {
public:
    // Opens SDL's controller and haptic subsystems, unless headless: asked for, or SDL's video
    // driver is "offscreen" or "dummy" (nobody holds a pad in a run without a window). Called by
    // the first Play if nobody did.
    static void Initialize(bool headless = false);
    // Lets go of the device and the subsystems (the vibration provider does this when disabled).
    static void Shutdown();
    static bool IsInitialized();
    static bool HasDevice();

    // One feedback of the kind; true when a device rumbled.
    static bool Play(HapticKind kind);

    // What was asked for, oldest first (the last 1024).
    static const std::vector<HapticRecord>& Records();
    static void ClearRecords();
};

} // namespace Engine
