#pragma once
// The term keys the code asks for by name (texts placed in scenes carry their own keys). Each key
// is in the packaged LocalizationData in every language it offers; a test holds it to that.
#include <array>
#include <string_view>

namespace Vesk::Localization {

struct TermKeys {
    // Rate dialog.
    static constexpr std::string_view RateTitle = "Rate Title";
    static constexpr std::string_view RateThanks = "Rate Thanks";
    static constexpr std::string_view RateLater = "Rate Later";
    static constexpr std::string_view RateSubmit = "Rate Submit";
    // Game-over popup: the description while Continue is offered, and once only Skip is.
    static constexpr std::string_view WantToContinue = "Want To Continue";
    static constexpr std::string_view SkipLevel = "Skip Level";
    // Notices through the alert toast.
    static constexpr std::string_view NoVideos = "No Videos";
    static constexpr std::string_view NoInternetConnection = "No Internet connection";
    static constexpr std::string_view BoosterHammerInfo = "Booster Hammer Info";
    static constexpr std::string_view BoosterShuffleInfo = "Booster Shuffle Info";
    // Booster popups and the menu's daily gift button.
    static constexpr std::string_view Free = "Free";
    static constexpr std::string_view Collect = "Collect";
    // The menu's line: {0} is 1 or 2.
    static constexpr std::string_view MenuTextFormat = "MenuText{0}";
    static constexpr int MenuTextCount = 2;
    // One-time tips.
    static constexpr std::string_view IntroduceTileBlocks = "IntroducePopupTileBlocks";
    static constexpr std::string_view IntroduceFrozen = "IntroducePopupFrozen";
    static constexpr std::string_view IntroduceJail = "IntroducePopupJail";
    static constexpr std::string_view IntroduceJelly = "IntroducePopupJelly";
    static constexpr std::string_view IntroduceSlide = "IntroducePopupSlide";
    static constexpr std::string_view IntroduceStone = "IntroducePopupStone";
    static constexpr std::string_view IntroduceVault = "IntroducePopupVault";
    static constexpr std::string_view IntroduceWide = "IntroducePopupWide";
    static constexpr std::string_view IntroduceWooden = "IntroducePopupWooden";
    static constexpr std::string_view IntroduceRocket = "IntroducePopupRocketH";
    static constexpr std::string_view IntroduceRainbow = "IntroducePopupRainbow";
    static constexpr std::string_view IntroduceDynamite = "IntroducePopupDynamite";
    static constexpr std::string_view IntroduceTopRow = "IntroducePopupTopRow";
    static constexpr std::string_view ShuffleTutorial = "Shuffle Tutorial";
    static constexpr std::string_view HammerTutorial = "Hammer Tutorial";
    static constexpr std::string_view RemoveSameItemsTutorial = "Remove Same Items Tutorial";
    static constexpr std::string_view ChangeImagesTutorial = "Change Images Tutorial";

    // Every fixed key above (the menu lines are MenuTextFormat with 1 to MenuTextCount).
    static constexpr std::array<std::string_view, 29> All{
        RateTitle,
        RateThanks,
        RateLater,
        RateSubmit,
        WantToContinue,
        SkipLevel,
        NoVideos,
        NoInternetConnection,
        BoosterHammerInfo,
        BoosterShuffleInfo,
        Free,
        Collect,
        IntroduceTileBlocks,
        IntroduceFrozen,
        IntroduceJail,
        IntroduceJelly,
        IntroduceSlide,
        IntroduceStone,
        IntroduceVault,
        IntroduceWide,
        IntroduceWooden,
        IntroduceRocket,
        IntroduceRainbow,
        IntroduceDynamite,
        IntroduceTopRow,
        ShuffleTutorial,
        HammerTutorial,
        RemoveSameItemsTutorial,
        ChangeImagesTutorial,
    };
};

} // namespace Vesk::Localization
