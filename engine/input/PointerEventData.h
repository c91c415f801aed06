#pragma once
// What a pointer handler is told. Positions are screen pixels with (0, 0) at the bottom-left
// corner; WorldPosition is Position seen through the main camera (at the camera's z). The
// pointers are valid during the call only.
#include "engine/core/Math.h"

namespace Engine {

class BoxCollider2D;
class GameObject;

struct PointerEventData {
    static constexpr int MousePointerId = -1;

    int PointerId = MousePointerId;      // the mouse, or the finger's id
    Vector2 Position;                    // now
    Vector2 PressPosition;               // at the press
    Vector2 Delta;                       // since the previous pointer event
    Vector3 WorldPosition;               // Position through the main camera
    double PressTime = 0;                // real time of the press, in seconds
    bool Dragging = false;               // moved beyond the drag threshold since the press
    GameObject* PressedObject = nullptr; // the object whose collider took the press
    BoxCollider2D* Collider = nullptr;   // the collider that took the press (a click: the one under it)
};

} // namespace Engine
