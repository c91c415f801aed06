/*
 * Sends short rumbles to one SDL device and keeps a list of the requests. Play initializes on
 * demand, checks that the device is still there, looks up the kind's strengths in its enum table,
 * rumbles and records whether that worked. All functions share one state object, in which at most
 * one of Controller and Device is open. Without a device Play still records, with Delivered false.
 */
#include "engine/media/Haptics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr size_t MaximumRecords = 1024;
constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

struct HapticsState {
    bool Initialized = false;
    bool Headless = false;
    bool SubsystemsOpen = false;
    bool Hooked = false;
    SDL_GameController* Controller = nullptr;
    SDL_Haptic* Device = nullptr;
    // Joystick count at the last Probe; -1 matches no real count.
    int ProbedJoysticks = -1;
    std::vector<HapticRecord> Records;
};

HapticsState& S() {
    // Allocated once and not deleted, so it stays valid while other static objects are destroyed
    // at exit.
    static HapticsState* state = new HapticsState;
    return *state;
}

bool HeadlessVideo() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER); // or SDL_VIDEODRIVER when no hint is set
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

void CloseDevices(HapticsState& s) {
    if (s.Controller) SDL_GameControllerClose(s.Controller);
    if (s.Device) SDL_HapticClose(s.Device);
    s.Controller = nullptr;
    s.Device = nullptr;
}

void Probe(HapticsState& s) {
    CloseDevices(s);
    SDL_GameControllerUpdate();
    // Stored even when nothing usable turns up, so KeepDeviceFresh searches again only once the
    // count changes.
    s.ProbedJoysticks = SDL_NumJoysticks();
    for (int i = 0; i < s.ProbedJoysticks; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) continue;
        if (SDL_GameControllerHasRumble(pad)) {
            s.Controller = pad;
            Log::Debug(Format("Haptics: rumbling on \"{0}\".", SDL_GameControllerName(pad)));
            return;
        }
        SDL_GameControllerClose(pad);
    }
    // Reached only when no controller can rumble.
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // SDL needs the rumble effect set up before SDL_HapticRumblePlay can use it.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            s.Device = device;
            Log::Debug(Format("Haptics: rumbling on \"{0}\".", SDL_HapticName(i)));
            return;
        }
        SDL_HapticClose(device);
    }
}

// A pad may be unplugged or plugged in while the game runs; look again when that seems so.
void KeepDeviceFresh(HapticsState& s) {
    if (!s.SubsystemsOpen) return;
    // A lost controller triggers a new search at once. With nothing open, a changed count does: no
    // joysticks at the last probe and one now means 1 != 0.
    if (s.Controller && !SDL_GameControllerGetAttached(s.Controller))
        Probe(s);
    else if (!s.Controller && !s.Device && SDL_NumJoysticks() != s.ProbedJoysticks)
        Probe(s);
}

bool Rumble(HapticsState& s, const HapticRumble& rumble) {
    // Maps 0..1 onto SDL's 16-bit range, cutting off the fraction: 0.25 becomes 16383.
    auto strength = [](float v) { return static_cast<Uint16>(std::min(std::max(v, 0.f), 1.f) * 65535.f); };
    if (s.Controller)
        return SDL_GameControllerRumble(s.Controller, strength(rumble.Low), strength(rumble.High),
                                        rumble.Milliseconds) == 0;
    // This call takes a single strength, so the stronger motor decides: Failure's 0.8 and 0.4 play
    // at 0.8.
    if (s.Device)
        return SDL_HapticRumblePlay(s.Device, std::max(rumble.Low, rumble.High), rumble.Milliseconds) == 0;
    return false;
}

} // namespace

void Haptics::Initialize(bool headless) {
    auto& s = S();
    // Guarded apart from Initialized, which Shutdown clears; otherwise each new start would add
    // another hook.
    if (!s.Hooked) {
        s.Hooked = true;
        World::AddResetHook([] { S().Records.clear(); });
    }
    if (s.Initialized) return;
    // Set before SDL is tried, so a failed start is not repeated on every Play, only after a
    // Shutdown.
    s.Initialized = true;
    s.Headless = headless || HeadlessVideo();
    if (s.Headless) return;
    if (SDL_InitSubSystem(Subsystems) != 0) {
        Log::Debug(Format("Haptics: no controller support ({0}).", SDL_GetError()));
        return;
    }
    s.SubsystemsOpen = true;
    Probe(s);
}

void Haptics::Shutdown() {
    auto& s = S();
    // Devices are closed while their subsystems are still running.
    CloseDevices(s);
    if (s.SubsystemsOpen) SDL_QuitSubSystem(Subsystems);
    s.SubsystemsOpen = false;
    s.Initialized = false;
    s.ProbedJoysticks = -1;
}

bool Haptics::IsInitialized() {
    return S().Initialized;
}

bool Haptics::HasDevice() {
    auto& s = S();
    KeepDeviceFresh(s);
    return s.Controller || s.Device;
}

bool Haptics::Play(HapticKind kind) {
    Initialize();
    auto& s = S();
    KeepDeviceFresh(s);
    const auto& entry = GetEnumEntry(kind);
    const bool delivered = Rumble(s, entry.Info);
    if (!delivered) Log::Debug(Format("Haptics: {0} (no device to rumble).", entry.Name));
    // At 1024 entries the oldest 256 go in one move, leaving 768 before the new one is added.
    if (s.Records.size() >= MaximumRecords)
        s.Records.erase(s.Records.begin(), s.Records.begin() + MaximumRecords / 4);
    s.Records.push_back({kind, delivered});
    return delivered;
}

const std::vector<HapticRecord>& Haptics::Records() {
    return S().Records;
}
void Haptics::ClearRecords() {
    S().Records.clear();
}

} // namespace Engine
