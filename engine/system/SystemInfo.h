#pragma once
// What the game asks of the device: its language, whether the internet looks reachable,
// keeping the screen awake, the game's version, and opening a web page in the browser.
#include "engine/system/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class SystemInfo {
public:
    static SystemLanguage Language() { return DeviceLanguage(); }

    // A cheap look that never waits on the network: some interface other than loopback is up
    // and a default route leads out through it.
    static NetworkReachability InternetReachability();
    static bool IsInternetReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
    static void SetReachabilityForTests(std::optional<NetworkReachability> reachability);

    // Remembered, and applied to the screen saver whenever video is up (ApplyScreenSaver is
    // called again by the window once it exists).
    static void SetKeepScreenAwake(bool keepAwake);
    static bool KeepScreenAwake();
    static void ApplyScreenSaver();

    static std::string_view Version();

    // Opens an http or https URL with the desktop's opener (xdg-open), the URL passed as one
    // argument and never through a shell. False for any other URL or when no opener starts.
    static bool OpenUrl(std::string_view url);
    static bool IsWebUrl(std::string_view url);
    // Tests only: the program started in place of xdg-open (empty: xdg-open again).
    static void SetUrlOpenerForTests(std::string program);
};

} // namespace Engine
