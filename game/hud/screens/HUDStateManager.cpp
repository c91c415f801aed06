#include "game/hud/screens/HUDStateManager.h"

#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"
#include "game/hud/screens/HUDTutorialState.h"

#include <algorithm>

namespace Vesk::Quillo {

namespace {

struct Transition {
    std::string_view From;
    std::string_view To;
};

constexpr std::string_view Menu = HUDMenuState::FullTypeName();
constexpr std::string_view Pause = HUDPauseState::FullTypeName();
constexpr std::string_view Play = HUDPlayState::FullTypeName();
constexpr std::string_view Resume = HUDResumeState::FullTypeName();
constexpr std::string_view Tutorial = HUDTutorialState::FullTypeName();
static_assert(Tutorial == HUDStateManager::TutorialStateName);

constexpr std::array<Transition, 12> Transitions{{
    {HUDStateManager::Start, Tutorial},
    {HUDStateManager::Start, Menu},
    {Menu, Play},
    {Menu, Menu},
    {Play, Pause},
    {Resume, Pause},
    {Play, Play},
    {Resume, Play},
    {Pause, Resume},
    {Pause, Play},
    {Pause, Menu},
    {Tutorial, Play},
}};

} // namespace

bool HUDStateManager::IsTransition(std::string_view from, std::string_view to) {
    auto matches = [&](const Transition& t) { return t.From == from && t.To == to; };
    return std::any_of(Transitions.begin(), Transitions.end(), matches);
}

bool HUDStateManager::IsAllowed(const IState* from, const IState& to) const {
    return IsTransition(from ? from->StateName() : Start, to.StateName());
}

} // namespace Vesk::Quillo
