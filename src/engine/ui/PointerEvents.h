#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Graphic;

/// One pointer as the driver of input sees it this frame: pixels, origin at the bottom left.
struct PointerSample {
    int id = 0;
    Vector2 position{0, 0};
    bool pressed = false;
};

/// What a handler is told about a pointer.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    bool pressed = false;
    bool dragging = false;
    /// False once the pointer has moved too far for a click.
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pressTarget;
};

/// The topmost pointer target under a screen point: the graphic hit, its object and that object's path of
/// names from its root ("Canvas/Dialog/Buttons/Ok"), so a caller can say what covers what it expected.
struct HitResult {
    Ref<Graphic> graphic;
    Ref<GameObject> target;
    std::string path;
    explicit operator bool() const { return static_cast<bool>(target); }
};

// Handlers: a component implements the ones it answers; an event goes to the nearest object, from the one hit
// upwards, that has an enabled component answering it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
/// A drag handler that moves along one line only, such as a slider. A drag that sets off across that line is not
/// its own: it goes to the next drag handler above, so a finger that scrolls a list over a slider scrolls the list.
class IDragDirectionHandler {
public:
    virtual ~IDragDirectionHandler() = default;
    /// Whether a drag that has come this far from the press (in pixels) belongs here.
    virtual bool TakesDrag(Vector2 moved) const = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
/// Called every frame on the selected object, for keys and typing.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

}  // namespace Engine
