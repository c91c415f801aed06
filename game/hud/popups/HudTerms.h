#pragma once
// Every localization term the menu, pause and settings screens and their popups show. Each must
// be in the packaged localization asset in every language it offers.
#include "framework/localization/TermKeys.h"

#include <array>
#include <string_view>

namespace Vesk::Quillo::HudTerms {

inline constexpr std::string_view MenuTextFormat = Localization::TermKeys::MenuTextFormat;
// The menu line is MenuTextFormat with 1 or 2.
inline constexpr std::string_view MenuText1 = "MenuText1";
inline constexpr std::string_view MenuText2 = "MenuText2";
inline constexpr std::string_view Collect = Localization::TermKeys::Collect;
inline constexpr std::string_view NoInternet = Localization::TermKeys::NoInternetConnection;
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Resume = "Resume";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view HowToPlay = "How To Play";
inline constexpr std::string_view HowToPlayText = Localization::TermKeys::IntroduceTileBlocks;
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view Vip = "VIP";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Vibration = "Vibration";
inline constexpr std::string_view Pictures = "Pictures";
inline constexpr std::string_view RemoveAds = "Remove Ads";
inline constexpr std::string_view Admin = "Admin Panel";

inline constexpr std::array<std::string_view, 18> All{
    MenuText1,     MenuText2, Collect, NoInternet, Play,  Resume,    Restart,  Settings,  HowToPlay,
    HowToPlayText, Shop,      Vip,     Music,      Sound, Vibration, Pictures, RemoveAds, Admin,
};

} // namespace Vesk::Quillo::HudTerms
