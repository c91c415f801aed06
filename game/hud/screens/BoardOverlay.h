#pragma once
// What the play and tutorial screens draw around the board: the steps still to survive under it
// ("+n", popping from 1.2 back to its size on every change), the tutorial line above it, and the
// fog band whose top edge lies a little above the board's lower edge. The board is only framed
// once its level has been laid out, so the screens place these a moment after LevelCreated.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Vesk::Quillo {

class ILevel;

class BoardOverlay {
public:
    static constexpr float PlaceDelay = 0.1f;
    static constexpr float StepTextBelow = 0.5f;
    static constexpr float TextAbove = 0.5f;
    static constexpr float FogAbove = 2.5f;
    static constexpr float StepPopScale = 1.2f;
    static constexpr float StepPopSeconds = 0.3f;

    // "+n" for n steps left, empty once none are.
    static std::string StepsLeftText(int32_t stepsLeft);
    // Writes the steps left of the level and pops the text; the running pop is killed first and
    // the new one stored in tween.
    static void ShowStepsLeft(Engine::Text* text, const ILevel& level, Engine::Tween& tween);

    // The two views' step text and fog, built alike; neither takes presses meant for the board.
    static Engine::Text* BuildStepText(Engine::GameObject* parent);
    static Engine::Image* BuildFog(Engine::GameObject* parent);

    // World placements against the board's bounds; x stays where the view put it.
    static void PlaceUnder(Engine::Transform& stepText, const Engine::Bounds& board);
    static void PlaceAbove(Engine::Transform& text, const Engine::Bounds& board);
    static void PlaceFog(Engine::Transform& fog, const Engine::Bounds& board);
};

} // namespace Vesk::Quillo
