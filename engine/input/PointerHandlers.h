#pragma once
// Pointer callbacks, implemented by components on the object of a 2D collider (or on one of its
// parents: an event goes to the nearest object, from the collider's object upwards, that has an
// enabled component implementing its handler).
//
//   press    the topmost enabled collider under the pointer
//   release  the object that took the press, wherever the pointer is now
//   click    after the release, only when it happened over the collider that took the press
//   drag     begin once the pointer has moved Input::DragThreshold pixels, then every move, end at release
#include "engine/input/PointerEventData.h"

namespace Engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace Engine
